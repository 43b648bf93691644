/*
 * Builds each live window: its model from the shared context first, then its driver around that
 * model.
 */
#include "program/live_windows.h"

LiveMainWindow::LiveMainWindow(const WindowContext& context)
    : form(context.settings, context.programEnd, context.decimalSeparator), modes(form)
{
}

LivePipeRun::LivePipeRun(const WindowContext& context)
    : model(context.settings, context.decimalSeparator), handlers(model)
{
}
