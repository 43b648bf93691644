// The page's run of the program: the program's windows, hosted in the page.
#include "platform/web/exports.h"
#include "platform/web/program_host.h"

std::unique_ptr<PageRun> StartRun(char decimalSeparator, const std::string& window)
{
    return std::make_unique<ProgramHost>(decimalSeparator, window);
}
