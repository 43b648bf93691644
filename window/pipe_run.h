#pragma once

#include "window/window.h"

#include <string>
#include <string_view>

class SettingsStore;

// The Pipe Run window as a model without a toolkit: one straight run of water
// pipe, its entries on the left, its results on the right, a status line and
// two buttons. The modes layer (modes/pipe_run_handlers.h) fills the choosers,
// recalculates on every change and reads and writes the remembered entries
// at Load and Unload; this class holds the design, the position and closing.
//
// Closing never ends the program: it ends this window and tells the observer
// (WindowObserver::windowClosed), whose binding then takes the window down.
// Only a window that is the program (Form1) ends it.
class PipeRun : public Window {
public:
    static constexpr const char* kSection = "PipeRun"; // its settings, beside the main window's

    // `decimalSeparator` is the separator results are written with.
    PipeRun(SettingsStore& settings, char decimalSeparator);

    // Reads the position, raises Load, then puts the focus on the first entry.
    void start() override;
    // The close box and Close: raises Unload, writes the position, ends the
    // window and tells the observer. Once only.
    void close() override;

    char decimalSeparator() const { return m_separator; }
    SettingsStore& settings() const { return m_settings; }

    // Asks the observer to put `text` on the clipboard.
    void copyText(const std::string& text);

    // The unit beside a row's field, "[m/s]" or none, and spoken after its
    // name: "Velocity limit, metres per second". For a row that has no unit
    // label (ΣK, the Reynolds number) only the spoken name changes.
    void setUnit(Control& field, std::string_view symbol, std::string_view words);
    // A row's caption, "Loss per metre:", and the name it is spoken by.
    void setCaption(Control& field, std::string_view caption, std::string_view spokenName);
    // Marks a result over its limit: the words beside it and in its spoken name.
    void setOverLimit(Control& result, bool over);
    bool isOverLimit(const Control& result) const;

    // The words that mark a result over its limit.
    static constexpr const char* kOverLimit = "Over the limit";

    Event Load;   // after the position is read, before the first focus
    Event Unload; // before the position is written

    Frame Inputs;
    Label SeriesCaption;
    Chooser Series;
    Label PipeSizeCaption;
    Chooser PipeSize;
    Label FlowCaption;
    EntryField Flow1;
    Label Flow1Unit;
    EntryField Flow2;
    Label Flow2Unit;
    Label TemperatureCaption;
    EntryField Temperature;
    Label TemperatureUnit;
    Label LengthCaption;
    EntryField Length;
    Label LengthUnit;
    Label FittingsCaption;
    EntryField Fittings;
    Label RoughnessCaption;
    EntryField Roughness;
    Label RoughnessUnit;
    Label VelocityLimitCaption;
    EntryField VelocityLimit;
    Label VelocityLimitUnit;
    Label LossLimitCaption;
    EntryField LossLimit;
    Label LossLimitUnit;
    Label UnitsCaption;
    Chooser Units;

    Frame Results;
    Label ResultSizeCaption;
    ResultField ResultSize;
    Label OutsideWallCaption;
    ResultField OutsideWall;
    Label OutsideWallUnit;
    Label InsideDiameterCaption;
    ResultField InsideDiameter;
    Label InsideDiameterUnit;
    Label VelocityCaption;
    ResultField Velocity;
    Label VelocityUnit;
    Label VelocityMark;
    Label ReynoldsCaption;
    ResultField Reynolds;
    Label RegimeCaption;
    ResultField Regime;
    Label FrictionFactorCaption;
    ResultField FrictionFactor;
    Label LossPerLengthCaption;
    ResultField LossPerLength;
    Label LossPerLengthUnit;
    Label LossPerLengthMark;
    Label RunLossCaption;
    ResultField RunLoss;
    Label RunLossUnit;
    Label HeadCaption;
    ResultField Head;
    Label HeadUnit;
    Label SmallestSizeCaption;
    ResultField SmallestSize;

    Label Status;
    Button CopyReport;
    Button Close;

private:
    // What a row is spoken as: "<name>, <unit words>[, result][, over the limit]".
    struct Row {
        Control* field;
        Label* unitLabel; // null where the row has no unit written beside it
        Label* mark;      // null where the row has no limit
        std::string name;
        std::string unitWords;
        bool over = false;
    };
    Row* rowOf(const Control& field);
    const Row* rowOf(const Control& field) const;
    void describeRow(const Row& row);

    SettingsStore& m_settings;
    char m_separator;
    std::vector<Row> m_rows;
};
