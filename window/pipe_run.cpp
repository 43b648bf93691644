// The Pipe Run window's life (position, Load, Unload, closing) and the rows
// that change with the unit system and the limits.
#include "window/pipe_run.h"

#include "window/form1.h"
#include "window/settings_store.h"
#include "window/stored_position.h"

#include <algorithm>

namespace {

// Down and right of the main window's default place, so that the two do not
// hide each other when neither has been moved.
constexpr int kDefaultLeft = 4400;
// 400 twips right of and below Form1's defaults of left 4000 and top 2500.
constexpr int kDefaultTop = 2900;

} // namespace

void PipeRun::start()
{
    // Read from its own section, beside Form1's "Settings" section, under the same application
    // name.
    m_geometry.left = StoredPosition(
        m_settings.read(Form1::kApplication, kSection, "Left", std::to_string(kDefaultLeft)), kDefaultLeft);
    m_geometry.top =
        StoredPosition(m_settings.read(Form1::kApplication, kSection, "Top", std::to_string(kDefaultTop)), kDefaultTop);
    // Load runs once the position is set, and before Window::start gives the first focus.
    Load();
    Window::start();
}

void PipeRun::close()
{
    // A second call returns here, so Unload and the writes happen only once.
    if (ended())
        return;
    Unload();
    m_settings.write(Form1::kApplication, kSection, "Left", std::to_string(m_geometry.left));
    m_settings.write(Form1::kApplication, kSection, "Top", std::to_string(m_geometry.top));
    // The window is ended before the observer is told, so a close() reached from windowClosed
    // stops at the check above.
    end();
    if (m_view.observer)
        m_view.observer->windowClosed(*this);
}

void PipeRun::copyText(const std::string& text)
{
    if (m_view.observer)
        m_view.observer->copyRequested(text);
}

PipeRun::Row* PipeRun::rowOf(const Control& field)
{
    // A control with no row gives null, and setUnit, setCaption and setOverLimit then do nothing.
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.field == &field; });
    return it == m_rows.end() ? nullptr : &*it;
}

const PipeRun::Row* PipeRun::rowOf(const Control& field) const
{
    const auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.field == &field; });
    return it == m_rows.end() ? nullptr : &*it;
}

void PipeRun::describeRow(const Row& row)
{
    // E.g. name "Velocity" with unit words "metres per second", on a result field over its limit,
    // gives "Velocity, metres per second, result, over the limit".
    std::string spoken = row.name;
    if (!row.unitWords.empty())
        spoken += ", " + row.unitWords;
    if (row.field->kind() == ControlKind::ResultField)
        spoken += ", result";
    if (row.over)
        spoken += ", over the limit";
    // The caption label and role are passed back as they are, so only the spoken name changes.
    row.field->describe(std::move(spoken), row.field->captionLabel(), row.field->role());
}

void PipeRun::setUnit(Control& field, std::string_view symbol, std::string_view words)
{
    Row* row = rowOf(field);
    if (!row)
        return;
    // E.g. "m/s" is shown as "[m/s]", and an empty symbol as an empty caption.
    if (row->unitLabel)
        row->unitLabel->setCaption(symbol.empty() ? std::string() : "[" + std::string(symbol) + "]");
    row->unitWords = words;
    describeRow(*row);
}

void PipeRun::setCaption(Control& field, std::string_view caption, std::string_view spokenName)
{
    Row* row = rowOf(field);
    if (!row)
        return;
    // The label is found among this window's own controls before the cast, which relies on a
    // caption label being a Label.
    for (Control* control : controls())
        if (control == field.captionLabel())
            static_cast<Label*>(control)->setCaption(std::string(caption));
    row->name = spokenName;
    describeRow(*row);
}

void PipeRun::setOverLimit(Control& result, bool over)
{
    Row* row = rowOf(result);
    // Rows without a mark keep over false, so isOverLimit stays false for them.
    if (!row || !row->mark)
        return;
    row->mark->setCaption(over ? kOverLimit : "");
    row->over = over;
    describeRow(*row);
}

bool PipeRun::isOverLimit(const Control& result) const
{
    const Row* row = rowOf(result);
    return row && row->over;
}
