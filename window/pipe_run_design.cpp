// The Pipe Run window as designed, in the main window's fonts and style: each
// control with its caption or initial text, its place in twips and what it is
// spoken as. The entries stand on the left top to bottom in tab order, the
// results on the right, each row a caption, a field and its unit in brackets.
// Units are those of SI until the modes layer says otherwise.
#include "window/pipe_run.h"

#include "window/window_geometry.h"

namespace {

const Font kWindowFont{"Arial", 8.25}; // the window and its frames, as Form1's
const Font kFieldFont{"Arial", 9.75};  // entry fields, choosers, result fields, buttons
const Font kLabelFont{"Arial", 9.75};  // captions, units, the status line

constexpr int kRowTop = 300;   // the first row, inside a frame
constexpr int kRowPitch = 420; // a 360-twip field and a 60-twip gap
constexpr int kFieldHeight = 360;
constexpr int kLabelHeight = 255;
constexpr int kLabelDrop = 45; // centres a label on its field

constexpr int rowTop(int row) { return kRowTop + row * kRowPitch; }

// Entries: caption, field, unit.
constexpr int kEntryCaptionLeft = 120;
constexpr int kEntryCaptionWidth = 1800;
constexpr int kEntryLeft = 1980;
constexpr int kEntryWidth = 1440; // "0.000590551": the smallest roughness in inches
constexpr int kEntryUnitLeft = 3480;
constexpr int kEntryUnitWidth = 1000;
constexpr int kChooserWidth = 3600; // the longest series name
constexpr int kUnitsChooserWidth = 2000;
constexpr Twips kInputsFrame{120, 120, 5700, 5040};

// Results: caption, field, unit, over-limit mark.
constexpr int kResultCaptionLeft = 120;
constexpr int kResultCaptionWidth = 2160;
constexpr int kResultLeft = 2340;
constexpr int kResultWidth = 1200;
constexpr int kWideResultWidth = 2400; // a size's name
constexpr int kMidResultWidth = 1560;  // outside × wall, the regime
constexpr int kResultUnitLeft = 3600;
constexpr int kResultUnitWidth = 840;
constexpr int kMarkLeft = 4500;
constexpr int kMarkWidth = 1320;
constexpr Twips kResultsFrame{5940, 120, 5940, 5040};

constexpr int kStatusTop = 5280;
constexpr int kButtonTop = 5640;
constexpr int kButtonHeight = 375;
constexpr int kRight = 11880; // the results frame's right edge
constexpr Twips kCloseButton{kRight - 1095, kButtonTop, 1095, kButtonHeight};
constexpr Twips kCopyButton{kRight - 1095 - 120 - 1335, kButtonTop, 1335, kButtonHeight};

// The frame a desktop puts around the client area: two 4-pixel borders and a
// 23-pixel title bar at 96 dpi. Bindings size the client from ClientSize.
constexpr Size kFrameAllowance{120, 405};

// A field on a row, and a label on it (a caption, a unit, a mark) centred on the field.
constexpr Twips fieldOn(int row, int left, int width) { return {left, rowTop(row), width, kFieldHeight}; }
constexpr Twips labelOn(int row, int left, int width) { return {left, rowTop(row) + kLabelDrop, width, kLabelHeight}; }

constexpr Twips entryCaption(int row) { return labelOn(row, kEntryCaptionLeft, kEntryCaptionWidth); }
constexpr Twips entry(int row, int width = kEntryWidth) { return fieldOn(row, kEntryLeft, width); }
constexpr Twips entryUnit(int row) { return labelOn(row, kEntryUnitLeft, kEntryUnitWidth); }
constexpr Twips resultCaption(int row) { return labelOn(row, kResultCaptionLeft, kResultCaptionWidth); }
constexpr Twips result(int row, int width = kResultWidth) { return fieldOn(row, kResultLeft, width); }
constexpr Twips resultUnit(int row, int left = kResultUnitLeft) { return labelOn(row, left, kResultUnitWidth); }
constexpr Twips mark(int row) { return labelOn(row, kMarkLeft, kMarkWidth); }

// The words beside a result over its limit.
const Description kWarning{"", nullptr, Role::Warning};

// A field named by the caption on its row.
Description by(const Label& caption) { return {"", &caption, Role::Plain}; }

} // namespace

PipeRun::PipeRun(SettingsStore& settings, char decimalSeparator)
    : Window("PipeRun", "Pipe Run", kWindowFont),
      Inputs(m_view, "Inputs", "Pipe and water", kInputsFrame, kWindowFont),
      SeriesCaption(m_view, &Inputs, "SeriesCaption", "Pipe series:", entryCaption(0), kLabelFont),
      Series(m_view, &Inputs, "Series", {}, entry(0, kChooserWidth), kFieldFont, by(SeriesCaption)),
      PipeSizeCaption(m_view, &Inputs, "PipeSizeCaption", "Size:", entryCaption(1), kLabelFont),
      PipeSize(m_view, &Inputs, "PipeSize", {}, entry(1, kChooserWidth), kFieldFont, by(PipeSizeCaption)),
      FlowCaption(m_view, &Inputs, "FlowCaption", "Flow:", entryCaption(2), kLabelFont),
      Flow1(m_view, &Inputs, "Flow1", "", entry(2), kFieldFont, by(FlowCaption)),
      Flow1Unit(m_view, &Inputs, "Flow1Unit", "[l/min]", entryUnit(2), kLabelFont),
      // The second flow field shares the caption of the row above, as in the main window.
      Flow2(m_view, &Inputs, "Flow2", "", entry(3), kFieldFont),
      Flow2Unit(m_view, &Inputs, "Flow2Unit", "[m\u00b3/h]", entryUnit(3), kLabelFont),
      TemperatureCaption(m_view, &Inputs, "TemperatureCaption", "Water temperature:", entryCaption(4), kLabelFont),
      Temperature(m_view, &Inputs, "Temperature", "20", entry(4), kFieldFont, by(TemperatureCaption)),
      TemperatureUnit(m_view, &Inputs, "TemperatureUnit", "[\u00b0C]", entryUnit(4), kLabelFont),
      LengthCaption(m_view, &Inputs, "LengthCaption", "Length:", entryCaption(5), kLabelFont),
      Length(m_view, &Inputs, "Length", "10", entry(5), kFieldFont, by(LengthCaption)),
      LengthUnit(m_view, &Inputs, "LengthUnit", "[m]", entryUnit(5), kLabelFont),
      FittingsCaption(m_view, &Inputs, "FittingsCaption", "Fittings \u03a3K:", entryCaption(6), kLabelFont),
      Fittings(m_view, &Inputs, "Fittings", "0", entry(6), kFieldFont, by(FittingsCaption)),
      RoughnessCaption(m_view, &Inputs, "RoughnessCaption", "Roughness:", entryCaption(7), kLabelFont),
      Roughness(m_view, &Inputs, "Roughness", "", entry(7), kFieldFont, by(RoughnessCaption)),
      RoughnessUnit(m_view, &Inputs, "RoughnessUnit", "[mm]", entryUnit(7), kLabelFont),
      VelocityLimitCaption(m_view, &Inputs, "VelocityLimitCaption", "Velocity limit:", entryCaption(8), kLabelFont),
      VelocityLimit(m_view, &Inputs, "VelocityLimit", "1.5", entry(8), kFieldFont, by(VelocityLimitCaption)),
      VelocityLimitUnit(m_view, &Inputs, "VelocityLimitUnit", "[m/s]", entryUnit(8), kLabelFont),
      LossLimitCaption(m_view, &Inputs, "LossLimitCaption", "Loss limit:", entryCaption(9), kLabelFont),
      LossLimit(m_view, &Inputs, "LossLimit", "250", entry(9), kFieldFont, by(LossLimitCaption)),
      LossLimitUnit(m_view, &Inputs, "LossLimitUnit", "[Pa/m]", entryUnit(9), kLabelFont),
      UnitsCaption(m_view, &Inputs, "UnitsCaption", "Units:", entryCaption(10), kLabelFont),
      Units(m_view, &Inputs, "Units", {"SI", "US customary"}, entry(10, kUnitsChooserWidth), kFieldFont,
            by(UnitsCaption)),

      Results(m_view, "Results", "Results", kResultsFrame, kWindowFont),
      ResultSizeCaption(m_view, &Results, "ResultSizeCaption", "Size:", resultCaption(0), kLabelFont),
      ResultSize(m_view, &Results, "ResultSize", result(0, kWideResultWidth), kFieldFont, by(ResultSizeCaption)),
      OutsideWallCaption(m_view, &Results, "OutsideWallCaption", "Outside \u00d7 wall:", resultCaption(1), kLabelFont),
      OutsideWall(m_view, &Results, "OutsideWall", result(1, kMidResultWidth), kFieldFont, by(OutsideWallCaption)),
      OutsideWallUnit(m_view, &Results, "OutsideWallUnit", "[mm]", resultUnit(1, kResultLeft + kMidResultWidth + 60),
                      kLabelFont),
      InsideDiameterCaption(m_view, &Results, "InsideDiameterCaption", "Inside diameter:", resultCaption(2),
                            kLabelFont),
      InsideDiameter(m_view, &Results, "InsideDiameter", result(2), kFieldFont, by(InsideDiameterCaption)),
      InsideDiameterUnit(m_view, &Results, "InsideDiameterUnit", "[mm]", resultUnit(2), kLabelFont),
      VelocityCaption(m_view, &Results, "VelocityCaption", "Velocity:", resultCaption(3), kLabelFont),
      Velocity(m_view, &Results, "Velocity", result(3), kFieldFont, by(VelocityCaption)),
      VelocityUnit(m_view, &Results, "VelocityUnit", "[m/s]", resultUnit(3), kLabelFont),
      VelocityMark(m_view, &Results, "VelocityMark", "", mark(3), kLabelFont, Alignment::Left, kWarning),
      ReynoldsCaption(m_view, &Results, "ReynoldsCaption", "Reynolds number:", resultCaption(4), kLabelFont),
      Reynolds(m_view, &Results, "Reynolds", result(4), kFieldFont, by(ReynoldsCaption)),
      RegimeCaption(m_view, &Results, "RegimeCaption", "Flow regime:", resultCaption(5), kLabelFont),
      Regime(m_view, &Results, "Regime", result(5, kMidResultWidth), kFieldFont, by(RegimeCaption)),
      FrictionFactorCaption(m_view, &Results, "FrictionFactorCaption", "Friction factor:", resultCaption(6),
                            kLabelFont),
      FrictionFactor(m_view, &Results, "FrictionFactor", result(6), kFieldFont, by(FrictionFactorCaption)),
      LossPerLengthCaption(m_view, &Results, "LossPerLengthCaption", "Loss per metre:", resultCaption(7), kLabelFont),
      LossPerLength(m_view, &Results, "LossPerLength", result(7), kFieldFont, by(LossPerLengthCaption)),
      LossPerLengthUnit(m_view, &Results, "LossPerLengthUnit", "[Pa/m]", resultUnit(7), kLabelFont),
      LossPerLengthMark(m_view, &Results, "LossPerLengthMark", "", mark(7), kLabelFont, Alignment::Left, kWarning),
      RunLossCaption(m_view, &Results, "RunLossCaption", "Loss of the run:", resultCaption(8), kLabelFont),
      RunLoss(m_view, &Results, "RunLoss", result(8), kFieldFont, by(RunLossCaption)),
      RunLossUnit(m_view, &Results, "RunLossUnit", "[kPa]", resultUnit(8), kLabelFont),
      HeadCaption(m_view, &Results, "HeadCaption", "Head:", resultCaption(9), kLabelFont),
      Head(m_view, &Results, "Head", result(9), kFieldFont, by(HeadCaption)),
      HeadUnit(m_view, &Results, "HeadUnit", "[m]", resultUnit(9), kLabelFont),
      SmallestSizeCaption(m_view, &Results, "SmallestSizeCaption", "Smallest within limits:", resultCaption(10),
                          kLabelFont),
      SmallestSize(m_view, &Results, "SmallestSize", result(10, kWideResultWidth), kFieldFont,
                   by(SmallestSizeCaption)),

      Status(m_view, nullptr, "Status", "", {120, kStatusTop, kRight - 120, kLabelHeight}, kLabelFont,
             Alignment::Left, {"", nullptr, Role::Status}),
      CopyReport(m_view, nullptr, "CopyReport", "Copy report", kCopyButton, kFieldFont),
      Close(m_view, nullptr, "Close", "Close", kCloseButton, kFieldFont, {"", nullptr, Role::ClosesWindow}),

      m_settings(settings), m_separator(decimalSeparator)
{
    setContents({&Inputs, &Results, &Status, &CopyReport, &Close},
                {&Series, &PipeSize, &Flow1, &Flow2, &Temperature, &Length, &Fittings, &Roughness, &VelocityLimit,
                 &LossLimit, &Units, &CopyReport, &Close});
    const Size client = ClientSize(*this);
    m_geometry.width = client.width + kFrameAllowance.width;
    m_geometry.height = client.height + kFrameAllowance.height;

    // Each row's spoken name: what it is, then its unit, then whether it is a result.
    m_rows = {
        {&Series, nullptr, nullptr, "Pipe series", ""},
        {&PipeSize, nullptr, nullptr, "Size", ""},
        {&Flow1, &Flow1Unit, nullptr, "Flow", "litres per minute"},
        {&Flow2, &Flow2Unit, nullptr, "Flow", "cubic metres per hour"},
        {&Temperature, &TemperatureUnit, nullptr, "Water temperature", "degrees Celsius"},
        {&Length, &LengthUnit, nullptr, "Length", "metres"},
        {&Fittings, nullptr, nullptr, "Fittings, sum of loss coefficients", ""},
        {&Roughness, &RoughnessUnit, nullptr, "Roughness", "millimetres"},
        {&VelocityLimit, &VelocityLimitUnit, nullptr, "Velocity limit", "metres per second"},
        {&LossLimit, &LossLimitUnit, nullptr, "Loss limit", "pascals per metre"},
        {&Units, nullptr, nullptr, "Units", ""},
        {&ResultSize, nullptr, nullptr, "Size", ""},
        {&OutsideWall, &OutsideWallUnit, nullptr, "Outside diameter by wall", "millimetres"},
        {&InsideDiameter, &InsideDiameterUnit, nullptr, "Inside diameter", "millimetres"},
        {&Velocity, &VelocityUnit, &VelocityMark, "Velocity", "metres per second"},
        {&Reynolds, nullptr, nullptr, "Reynolds number", ""},
        {&Regime, nullptr, nullptr, "Flow regime", ""},
        {&FrictionFactor, nullptr, nullptr, "Friction factor", ""},
        {&LossPerLength, &LossPerLengthUnit, &LossPerLengthMark, "Loss per metre", "pascals per metre"},
        {&RunLoss, &RunLossUnit, nullptr, "Loss of the run", "kilopascals"},
        {&Head, &HeadUnit, nullptr, "Head", "metres"},
        {&SmallestSize, nullptr, nullptr, "Smallest size within limits", ""},
    };
    for (const Row& row : m_rows)
        describeRow(row);

    Close.Click.bind([this] { close(); });
}
