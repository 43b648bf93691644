// The core's public headers stand alone, without any toolkit header.
#include "core/float_text.h"
#include "core/numeric_text.h"
#include "core/pipe_flow.h"
#include "core/register.h"

#if defined(QT_CORE_LIB) || defined(QT_VERSION)
#error "the calculation core must not see Qt"
#endif
