// Long numbers in the real window: every field the program writes shows its
// number whole (in a smaller font if need be) or visibly cut, and the whole
// text stays reachable by tooltip, by screen reader and by copying.
#include "platform/qt/number_field.h"
#include "platform/qt/twips.h"
#include "tests/platform/qt/view_session.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The three outcomes a row can expect. Whole means the full number fits at the design font size.
// Smaller means the full number fits only once the font shrinks. Cut means it is at the minimum
// point size and shows its start followed by an ellipsis.
enum class Shown { Whole, Smaller, Cut };

// Types `text` into an entry field as a person would: click, select all, type.
void enter(Session& s, const char* name, const QString& text)
{
    // Clicking gives the field focus, and Ctrl+A selects what it already holds, so the typed text
    // replaces the old value instead of being appended to it.
    auto* field = s.widget<QLineEdit>(name);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Reads the model's own text for a control by name. Its kind decides whether the caption or the
// text accessor holds it, and any other kind stops the run.
QString modelText(const Session& s, const QString& name)
{
    const Control* control = s.form.find(name.toStdString());
    switch (control->kind()) {
    case ControlKind::Label:
        return QString::fromStdString(static_cast<const Label*>(control)->caption());
    case ControlKind::EntryField:
        return QString::fromStdString(static_cast<const EntryField*>(control)->text());
    case ControlKind::ResultField:
        return QString::fromStdString(static_cast<const ResultField*>(control)->text());
    default:
        qFatal("not a text control");
    }
}

} // namespace

// Registering Shown as a metatype is what lets the data functions put it in a QTest column and
// QFETCH read it back.
Q_DECLARE_METATYPE(Shown)

class TestResultDisplay : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh temporary folder for its settings, so values stored by one session
    // cannot reach the next.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
    }

    void everyDigitIsReachableAndNoneIsShownAsAnotherNumber_data()
    {
        QTest::addColumn<QString>("mode");    // the mode button to press, or empty for DN mode
        QTest::addColumn<int>("diameter");    // Home (DN 15) or End (DN 300) in the chooser, -1 for none
        QTest::addColumn<QString>("input");   // entry field typed into
        QTest::addColumn<QString>("value");   // what is typed
        QTest::addColumn<QString>("field");   // the field looked at
        QTest::addColumn<Shown>("shown");

        QTest::newRow("inside diameter, ordinary") << "" << -1 << "ComboLPM_DN" << "100" << "Label18" << Shown::Whole;
        QTest::newRow("inside diameter, 9e9 l/min") << "" << -1 << "ComboLPM_DN" << "9000000000" << "Label18"
                                                    << Shown::Smaller;
        QTest::newRow("inside diameter, 1e38 l/min") << "" << -1 << "ComboLPM_DN" << "1e38" << "Label18"
                                                     << Shown::Cut;
        QTest::newRow("nominal diameter beyond the table") << "" << -1 << "ComboLPM_DN" << "1e38" << "ComboDN_DN"
                                                           << Shown::Whole;
        QTest::newRow("converted flow, m3/h written") << "" << -1 << "ComboLPM_DN" << "1e38" << "ComboMPH_DN"
                                                      << Shown::Cut;
        QTest::newRow("converted flow, l/min written") << "" << -1 << "ComboMPH_DN" << "123456" << "ComboLPM_DN"
                                                       << Shown::Smaller;
        QTest::newRow("velocity, four digits") << "Command_Velocity" << 0 << "ComboLPM_Velocity" << "100000"
                                               << "ComboVelocity_Velocity" << Shown::Smaller;
        QTest::newRow("velocity, 1e38 l/min") << "Command_Velocity" << 0 << "ComboLPM_Velocity" << "1e38"
                                              << "ComboVelocity_Velocity" << Shown::Cut;
        QTest::newRow("converted flow, Velocity mode") << "Command_Velocity" << 0 << "ComboLPM_Velocity" << "1e38"
                                                       << "ComboMPH_Velocity" << Shown::Cut;
        QTest::newRow("flow l/min, huge velocity") << "Command_Flow" << 13 << "ComboVelocity_Flow" << "1e30"
                                                   << "ComboLPM_Flow" << Shown::Cut;
        QTest::newRow("flow m3/h, huge velocity") << "Command_Flow" << 13 << "ComboVelocity_Flow" << "1e30"
                                                  << "ComboMPH_Flow" << Shown::Cut;
        QTest::newRow("flow l/min, ordinary") << "Command_Flow" << 3 << "ComboVelocity_Flow" << "2.1"
                                              << "ComboLPM_Flow" << Shown::Whole;
    }

    void everyDigitIsReachableAndNoneIsShownAsAnotherNumber()
    {
        QFETCH(QString, mode);
        QFETCH(int, diameter);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, field);
        QFETCH(Shown, shown);

        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        if (!mode.isEmpty())
            QTest::mouseClick(s.widget(mode.toLatin1()), Qt::LeftButton);
        // The chooser is driven by keys like a person would: Home goes to the first size, then one
        // Down per step. For example, 3 ends on the fourth entry and 13 on the fourteenth.
        if (diameter >= 0) {
            // Only Flow mode has its own chooser; every other row with a diameter uses the
            // Velocity chooser.
            auto* chooser = s.view->findChild<QComboBox*>(mode == "Command_Flow" ? "ComboDN_Flow" : "ComboDN_Velocity");
            chooser->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(chooser, Qt::Key_Home);
            for (int i = 0; i < diameter; ++i)
                QTest::keyClick(chooser, Qt::Key_Down);
        }
        enter(s, input.toLatin1(), value);
        auto* typedInto = s.widget<QLineEdit>(input.toLatin1());
        // After typing "1e38" the caret must be at 4. If the program rewrote the field while it
        // was being typed into, the caret would move.
        QCOMPARE(typedInto->cursorPosition(), value.size()); // the caret stays where the person typed

        auto* number = s.widget<NumberField>(field.toLatin1());
        const QString text = number->text();
        // The widget must show exactly the model's text, so any shrinking or cutting happens only
        // in how it is drawn.
        QCOMPARE(text, modelText(s, field)); // the model's text, unchanged
        QVERIFY(!text.isEmpty());

        // Whole, or marked cut; never some of its digits as if they were all.
        const QRect area = number->textArea();
        const QFontMetricsF metrics(number->font());
        switch (shown) {
        // Whole and Smaller share the same checks: not cut, shown text equal to the full text, and
        // the full text's width within the text area in the current font. They differ only in
        // whether the font is still at its design size.
        case Shown::Whole:
        case Shown::Smaller:
            QVERIFY2(!number->isCut(), qPrintable(text));
            QCOMPARE(number->shownText(), text);
            QVERIFY2(metrics.horizontalAdvance(text) <= area.width(), qPrintable(text));
            if (shown == Shown::Whole)
                QCOMPARE(number->font().pointSizeF(), number->designFont().pointSizeF());
            else
                QVERIFY(number->font().pointSizeF() < number->designFont().pointSizeF());
            QVERIFY(number->font().pointSizeF() >= NumberField::kMinimumPointSize);
            break;
        case Shown::Cut: {
            QVERIFY2(number->isCut(), qPrintable(text));
            QCOMPARE(number->font().pointSizeF(), NumberField::kMinimumPointSize);
            const QString visible = number->shownText();
            QVERIFY2(visible.endsWith(QChar(0x2026)), qPrintable(visible));
            // Dropping the ellipsis must leave a prefix of the real number. Requiring at least two
            // characters means at least one digit shows before the ellipsis.
            QVERIFY2(visible.size() >= 2 && text.startsWith(visible.chopped(1)), qPrintable(visible)); // its start
            QVERIFY(metrics.horizontalAdvance(visible) <= area.width());
            break;
        }
        }

        // The whole text: as tooltip where it shows smaller or cut, as what a
        // screen reader reads (once: never again as the description), and on copy.
        QCOMPARE(number->tip(), shown == Shown::Whole ? QString() : text);
        // The widget's own toolTip property stays empty, so the full text is offered through tip()
        // alone, and only when the number is shrunk or cut.
        QCOMPARE(number->toolTip(), QString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(number);
        QVERIFY(accessible);
        // A screen reader gets the full text as the value. The description is empty so the number
        // is not read out a second time.
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QCOMPARE(accessible->text(QAccessible::Description), QString());
        // Clearing first stops a leftover clipboard text from satisfying the comparison below.
        QGuiApplication::clipboard()->clear();
        // A read-only field is selected by double-click and copied from whichever widget holds
        // focus, since a double-click moves no focus. An editable field is selected with Ctrl+A
        // and copied directly.
        if (number->isReadOnly()) {
            QTest::mouseDClick(number, Qt::LeftButton, {}, number->rect().center());
            QCOMPARE(number->selectedText(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        } else {
            QTest::mouseClick(number, Qt::LeftButton);
            QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(number, Qt::Key_C, Qt::ControlModifier);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // Copying must leave the widget and the model text as they were.
        QCOMPARE(number->text(), modelText(s, field));
    }

    void aCutNumberIsDrawnWithItsStartAndAnEllipsis()
    {
        // Against a plain line edit showing the same start with an ellipsis in
        // the same font and colours: what is drawn is what shownText() says.
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        enter(s, "ComboLPM_DN", QStringLiteral("1e38"));
        auto* cut = s.widget<NumberField>("ComboMPH_DN");
        QVERIFY(cut->isCut());

        // The reference line edit gets the same font, palette and size, with its cursor at 0 so it
        // shows the start of the text. Converting both grabs to RGB32 compares only the pixel
        // colours.
        QLineEdit reference;
        reference.setFont(cut->font());
        reference.setPalette(cut->palette());
        reference.setFixedSize(cut->size());
        reference.setText(cut->shownText());
        reference.setCursorPosition(0);
        reference.setReadOnly(true);
        QCOMPARE(cut->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 reference.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void theInsideDiameterLooksLikeTheLabelItIsInTheDesign()
    {
        Session s(m_config->path());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        enter(s, "ComboLPM_DN", QStringLiteral("100"));
        auto* inside = s.widget<NumberField>("Label18");
        // The scale converts the design's twips to pixels at the window's logical DPI, so the
        // expected rectangle follows the DPI the run uses.
        const TwipsScale twips(s.view->logicalDpiY());
        QCOMPARE(inside->geometry(),
                 QRect(twips.toPixels(2600), twips.toPixels(840), twips.toPixels(615), twips.toPixels(255)));
        // The inside diameter must use the same font as its neighbouring design label, not a
        // shrunk one.
        QCOMPARE(inside->font(), s.widget<QLabel>("Label19")->font()); // at its design size

        // A plain top-left aligned label with the same text, font and size is the reference, and
        // the two must match pixel for pixel.
        QLabel reference(inside->text());
        reference.setFont(inside->font());
        reference.setFixedSize(inside->size());
        reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(inside->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 reference.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void aDoubleClickSelectsTheWholeNumberAndMovesNoFocus()
    {
        // The session picks up the German default locale and the ',' separator while it is built.
        // Resetting to C right after keeps the rest of the run in the C locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Session s(m_config->path(), ',');
        QLocale::setDefault(QLocale::c());
        QVERIFY(QTest::qWaitForWindowActive(s.view.get()));
        enter(s, "ComboLPM_DN", QStringLiteral("100"));
        QTest::mouseClick(s.widget("Command_Velocity"), Qt::LeftButton);
        QTest::mouseClick(s.widget("Command_Flow"), Qt::LeftButton);
        enter(s, "ComboVelocity_Flow", QStringLiteral("-2,5")); // Flow mode computes a signed flow
        // The focus is recorded before any double-click, so each result field can be checked
        // against it.
        const QString focusBefore = s.focused();

        for (const char* name : {"ComboLPM_Flow", "ComboMPH_Flow"}) {
            auto* result = s.widget<NumberField>(name);
            const QString text = result->text();
            QVERIFY2(text.startsWith('-') && text.contains(','), qPrintable(text));
            // The click lands 3 pixels inside the text area at mid-height, on the digits rather
            // than the frame.
            QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(result->textArea().left() + 3, result->height() / 2));
            QCOMPARE(result->selectedText(), text);
            QCOMPARE(s.focused(), focusBefore);
            // Focus must be unchanged in the model as well as on the screen.
            QCOMPARE(s.form.focused()->name(), focusBefore.toStdString());
        }
    }

private:
    // The folder is replaced in init, and the previous one goes once its pointer is reassigned.
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestResultDisplay)
#include "tst_result_display.moc"
