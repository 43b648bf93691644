// The calculator's start-up window as a static picture: the same frames,
// labels, fields and buttons of the opening mode, in the same fonts, places
// (twips) and texts, the focus in the same field, but no model, no other
// modes, no settings, no icon and no logic. Against it, start-up figures show
// what the program itself adds to what its design costs.
// Start-up timing finds it by its title, so the title differs from the program's.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace {

// How create() builds each kind: a group box, a push button, a label aligned left or right, an
// editable line edit, or a read-only line edit that takes no focus.
enum class Kind { Frame, Button, Label, RightLabel, Entry, Result };

// A font as the design names it; bold stays false unless given.
struct Font {
    const char* family;
    double pointSize;
    bool bold = false;
};

const Font kWindowFont{"Arial", 8.25};
const Font kSelectionFont{"MS Sans Serif", 8.25};
const Font kFieldFont{"Arial", 9.75};
const Font kLabelFont{"Arial", 12};
const Font kBoldLabelFont{"Arial", 12, true};
const Font kBoldFieldFont{"Arial", 9.75, true};

// Widgets are built in array order, so parent must be the index of a Frame placed earlier in
// kItems, or its widget is still null when looked up.
struct Item {
    Kind kind;
    int parent; // index of the frame in kItems, -1 for the window
    const char* name;
    const char* text;
    int left, top, width, height; // twips
    Font font;
};

// The opening mode as the window shows it after start-up.
const Item kItems[] = {
    {Kind::Frame, -1, "Frame10", "Selection", 120, 120, 1335, 3375, kSelectionFont},
    {Kind::Button, 0, "Command_DN", "DN", 120, 360, 1095, 375, kBoldFieldFont},
    {Kind::Button, 0, "Command_Velocity", "Velocity", 120, 840, 1095, 375, kFieldFont},
    {Kind::Button, 0, "Command_Flow", "Flow", 120, 1320, 1095, 375, kFieldFont},
    {Kind::Button, 0, "Exit", "Exit", 120, 2880, 1095, 375, kFieldFont},

    {Kind::Frame, -1, "CalcDN", "Calculation", 1560, 120, 4455, 1335, kWindowFont},
    {Kind::Label, 5, "Label26", "Nominal Diameter:", 240, 360, 2175, 255, kBoldLabelFont},
    {Kind::Result, 5, "ComboDN_DN", "", 2520, 360, 615, 360, kFieldFont},
    {Kind::Label, 5, "Label23", "DN", 3600, 360, 765, 360, kBoldLabelFont},
    {Kind::Label, 5, "Label19", "Calculated Inside Diam.:", 240, 840, 2175, 255, kFieldFont},
    {Kind::Label, 5, "Label18", "0", 2600, 840, 615, 255, kFieldFont},
    {Kind::Label, 5, "Label20", "[mm]", 3600, 840, 570, 240, kFieldFont},

    {Kind::Frame, -1, "VariabelsDN", "Variabels", 1560, 1560, 4455, 1935, kWindowFont},
    {Kind::Label, 12, "Label27", "Velocity:", 240, 360, 2175, 375, kLabelFont},
    {Kind::Entry, 12, "ComboVelocity_DN", "2", 2520, 360, 615, 360, kFieldFont},
    {Kind::Label, 12, "Label24", "[m/s]", 3600, 360, 765, 360, kLabelFont},
    {Kind::Label, 12, "Label25", "Flow:", 240, 960, 2175, 255, kLabelFont},
    {Kind::Entry, 12, "ComboLPM_DN", "0", 2520, 960, 975, 360, kFieldFont},
    {Kind::Label, 12, "Label22", "[lit/min]", 3600, 960, 765, 360, kLabelFont},
    {Kind::Entry, 12, "ComboMPH_DN", "0", 2520, 1440, 975, 360, kFieldFont},
    {Kind::Label, 12, "Label21", "[m3/h]", 3600, 1440, 765, 360, kLabelFont},

    {Kind::Label, -1, "Label1", "Pipe sizing", 240, 3600, 1455, 255, kWindowFont},
    {Kind::RightLabel, -1, "Label3", "Orvandel " ORVANDEL_VERSION, 3960, 3600, 1935, 255, kWindowFont},
};

// Converts at 15 twips to a pixel, rounded to the nearest: 1335 twips give 89 pixels, and 6250
// twips give 416.67, rounded to 417.
int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The SansSerif style hint lets Qt pick a substitute sans-serif face when the named family is not
// installed.
QFont qFont(const Font& font)
{
    QFont f(QString::fromLatin1(font.family));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    return f;
}

// Each widget is created with its parent, so the Qt parent owns it and deletes it with the window.
QWidget* create(const Item& item, QWidget* parent)
{
    const QString text = QString::fromUtf8(item.text);
    switch (item.kind) {
    case Kind::Frame:
        return new QGroupBox(text, parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Label:
    case Kind::RightLabel: {
        auto* label = new QLabel(text, parent);
        label->setAlignment((item.kind == Kind::RightLabel ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case Kind::Entry:
        return new QLineEdit(text, parent);
    // The tooltip colours are taken from the Inactive group and set for all three groups, so the
    // result field looks the same whether or not the window is active.
    case Kind::Result: {
        auto* edit = new QLineEdit(text, parent);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette palette = edit->palette();
        const QColor base = palette.color(QPalette::Inactive, QPalette::ToolTipBase);
        const QColor ink = palette.color(QPalette::Inactive, QPalette::ToolTipText);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, base);
            palette.setColor(group, QPalette::Text, ink);
        }
        edit->setPalette(palette);
        return edit;
    }
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Only a title and a close box, with the fixed-size hint, as the calculator's window has.
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("Orvandel replica"));
    // The window font is the default; each item then sets its own font below.
    window.setFont(qFont(kWindowFont));

    constexpr int count = sizeof kItems / sizeof kItems[0];
    // Zero-filled so that an entry not yet created stays null until its turn in the loop.
    QWidget* widgets[count] = {};
    for (int i = 0; i < count; ++i) {
        const Item& item = kItems[i];
        // Items with parent -1 sit directly in the window; the others go into the frame created
        // earlier at that index.
        QWidget* widget = create(item, item.parent < 0 ? &window : widgets[item.parent]);
        widget->setObjectName(QString::fromLatin1(item.name));
        widget->setFont(qFont(item.font));
        widget->setGeometry(pixels(item.left), pixels(item.top), pixels(item.width), pixels(item.height));
        widgets[i] = widget;
    }
    // 6250 x 4230 twips gives 417 x 282 pixels; the position 4000, 2500 twips gives 267, 167.
    window.setFixedSize(pixels(6250), pixels(4230));
    window.move(pixels(4000), pixels(2500));
    // Found by the object name set in the loop; selecting all its text means the first typed key
    // replaces the "0".
    auto* focused = window.findChild<QLineEdit*>(QStringLiteral("ComboLPM_DN"));
    focused->setFocus(Qt::OtherFocusReason);
    focused->selectAll();
    window.show();
    return QApplication::exec();
}
