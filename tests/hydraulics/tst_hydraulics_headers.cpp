// The hydraulics library's public headers stand alone, without any toolkit header.
#include "hydraulics/decimal_text.h"
#include "hydraulics/design_limits.h"
#include "hydraulics/entry_check.h"
#include "hydraulics/friction.h"
#include "hydraulics/pipe_run.h"
#include "hydraulics/pipe_series.h"
#include "hydraulics/portable_math.h"
#include "hydraulics/result_text.h"
#include "hydraulics/units.h"
#include "hydraulics/water.h"

#if defined(QT_CORE_LIB) || defined(QT_VERSION)
#error "the hydraulics library must not see Qt"
#endif
