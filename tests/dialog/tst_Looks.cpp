// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogTemplate.h"
#include "support/DialogInput.h"
#include "support/Palettes.h"
#include "support/TestMain.h"
#include "ui/Contrast.h"
#include "ui/Looks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <QObject>
#include <map>
#include <utility>
#include <vector>

// Checks how the dialog looks by grabbing images of its controls and measuring contrast in them,
// and by asking the style where it draws frames and indicators. The two contrast tests run once
// per palette: PaletteScope sets the application's palette first, then the harness starts the
// dialog under it, and the scope restores the old palette after the dialog is gone. The other
// tests check that groups frame their controls, that the action list opens wide enough, and that
// controls have the right accessible names in both languages.
class LooksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colouredControlsReadWellInEveryPalette_data();
    void colouredControlsReadWellInEveryPalette();
    void controlEdgesStandOutInEveryPalette_data();
    void controlEdgesStandOutInEveryPalette();
    void groupFramesRunAboveTheirControls();
    void actionListOpensAsWideAsItsLongestName();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
};

Q_DECLARE_METATYPE(QPalette)

using namespace DialogInput;

namespace {

// The face is the colour most pixels inside the control's border have; the text is the pixel
// that stands out most from it (the core of a glyph, not its anti-aliased edge).
double TextContrastOf(QWidget *widget) {
    // Cuts 4 pixels off each side so that the border counts neither as face nor as text: a control
    // of 100 by 30 leaves 92 by 22. The widget has to be larger than 8 pixels both ways for an
    // inner area to remain.
    constexpr int border = 4;
    const QImage image =
        widget->grab().toImage().copy(widget->rect().adjusted(border, border, -border, -border));
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // The comparison is by count, not by colour. On a tie the lowest QRgb value wins, because the
    // map is ordered by it and max_element returns the first maximum.
    const QColor face(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                          return a.second < b.second;
                      })->first);
    // A colour against itself has the ratio 1.0, the lowest there is, so a control painted in a
    // single colour yields 1.0 and misses the 4.5 the tests ask for.
    double best = 1.0;
    for (const auto &[pixel, count] : counts) {
        best = std::max(best, ContrastRatio(face, QColor(pixel)));
    }
    return best;
}

// The pixel in the middle of the left side of a control's part, where its edge runs.
QColor LeftEdgeOf(QWidget *widget, const QRect &part) {
    // The part is given in the widget's own coordinates, which index the grabbed image directly at
    // a device pixel ratio of 1.
    return widget->grab().toImage().pixelColor(part.left(), part.center().y());
}

// A check box's own rectangle takes in its caption and has no edge drawn around it, so the style
// is asked for the small square instead.
QRect CheckBoxIndicatorOf(QCheckBox *checkBox) {
    QStyleOptionButton option;
    option.initFrom(checkBox);
    return checkBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, checkBox);
}

// The application's palette is shared by the whole process, so it is saved before the new one is
// set and put back on destruction, also when a failed check leaves the test early. Declare it
// before the harness: locals go in reverse order, so the dialog lives entirely under the test's
// palette.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette &palette) : m_saved(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteScope() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

} // namespace

void LooksTest::colouredControlsReadWellInEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QPalette();
    QTest::newRow("dark") << DarkPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
}

// Every pair of text and face the program colours has a contrast of at least 4.5:1, the
// pointer's red face included.
void LooksTest::colouredControlsReadWellInEveryPalette() {
    QFETCH(QPalette, palette);
    const PaletteScope scope(palette);
    DialogHarness harness;
    harness.start();
    harness.child<QLineEdit>("yearEdit")->setText(QStringLiteral("00000"));

    // The loops follow the program's own colour tables, so a control added to a table is measured
    // without a change here.
    for (const ButtonColor &record : ButtonColors()) {
        QWidget *button = harness.child<QWidget>(DialogControl(record.control).objectName);
        QVERIFY2(TextContrastOf(button) >= 4.5, DialogControl(record.control).objectName);
    }
    for (const LabelStyle &style : LabelStyles()) {
        QWidget *label = harness.child<QWidget>(DialogControl(style.control).objectName);
        QVERIFY2(TextContrastOf(label) >= 4.5, DialogControl(style.control).objectName);
    }
    auto *help = harness.child<QPushButton>("helpButton");
    // The hover colour comes with an event after the pointer has moved, hence the wait before the
    // image is taken; measured at once, the button could still have its usual face.
    QCursor::setPos(help->mapToGlobal(help->rect().center()));
    QTRY_COMPARE(help->palette().color(QPalette::Button), HoverFaceColor);
    QVERIFY(TextContrastOf(help) >= 4.5);
}

void LooksTest::controlEdgesStandOutInEveryPalette_data() {
    colouredControlsReadWellInEveryPalette_data();
}

// Every control's edge stands out by at least 3:1 from the window around it and from the
// fields' background, as a control's boundary must to be seen.
void LooksTest::controlEdgesStandOutInEveryPalette() {
    QFETCH(QPalette, palette);
    const PaletteScope scope(palette);
    DialogHarness harness;
    harness.start();
    std::vector<std::pair<QWidget *, QRect>> edges;
    for (QWidget *control : harness.dialog->findChildren<QWidget *>()) {
        // Line edits nested in other widgets are left out; just those placed directly on the
        // dialog are measured.
        if (qobject_cast<QLineEdit *>(control) && control->parent() == harness.dialog) {
            edges.emplace_back(control, control->rect());
        }
    }
    for (const ButtonColor &record : ButtonColors()) {
        auto *button = harness.child<QWidget>(DialogControl(record.control).objectName);
        edges.emplace_back(button, button->rect());
    }
    for (const char *name : {"actionCombo", "infoList"}) {
        auto *control = harness.child<QWidget>(name);
        edges.emplace_back(control, control->rect());
    }
    auto *checkBox = harness.child<QCheckBox>("invisibleCheckBox");
    edges.emplace_back(checkBox, CheckBoxIndicatorOf(checkBox));

    // Faint edges are gathered with their colours and reported together, so that one run names
    // them all instead of stopping at the first.
    QStringList faint;
    for (const auto &[control, part] : edges) {
        const QColor edge = LeftEdgeOf(control, part);
        // Both limits have to hold: an edge at 4:1 from the window but 2:1 from the fields'
        // background is faint.
        if (ContrastRatio(edge, palette.color(QPalette::Window)) < 3.0 ||
            ContrastRatio(edge, palette.color(QPalette::Base)) < 3.0) {
            faint.append(control->objectName() + QStringLiteral(" ") + edge.name());
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

// The controls placed just below a group's title lie inside its frame, below its top line.
void LooksTest::groupFramesRunAboveTheirControls() {
    DialogHarness harness;
    harness.start();
    for (QGroupBox *group : harness.dialog->findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        // initFrom() does not fill in the title or the parts wanted. The style needs them to place
        // the frame, as the title takes up room at the top.
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The style answers in the group's coordinates, so the group's y is added: a group at y
        // 100 with its frame at 8 gives 108, and a control inside has to start at 109 or lower.
        const int frameTop = group->y() + group->style()
                                              ->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxFrame, group)
                                              .top();
        for (QWidget *control :
             harness.dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Controls are siblings of the group, not its children, so membership is judged by
            // geometry: a control counts when it lies wholly inside the group's rectangle.
            if (control != group && group->geometry().contains(control->geometry())) {
                QVERIFY2(control->y() > frameTop, qPrintable(control->objectName()));
            }
        }
    }
}

void LooksTest::actionListOpensAsWideAsItsLongestName() {
    DialogHarness harness;
    QDir(harness.folder.path()).mkpath(QStringLiteral("_Commands"));
    // The file has to be written before start(). The name the list shows is the part after the #.
    harness.writeFile(QStringLiteral("_Commands/Commands.txt"),
                      "true # An action with a name far longer than the closed box\n");
    harness.start();
    auto *combo = harness.child<QComboBox>("actionCombo");
    combo->showPopup();
    const QString longest = QStringLiteral("An action with a name far longer than the closed box");
    // The popup is a window of its own around the view. It has to be wider than the bare text, as
    // its frame and margins take room too.
    QVERIFY(combo->view()->window()->width() >
            combo->view()->fontMetrics().horizontalAdvance(longest));
    // Shows that the popup outgrew the box, and did not merely fit a box that was wide enough
    // already.
    QVERIFY(combo->view()->window()->width() > combo->width());
    combo->hidePopup();
}

void LooksTest::controlsHaveAccessibleNames_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("year +") << false << "yearPlusButton"
                            << "Year +";
    QTest::newRow("hour -") << false << "hourMinusButton"
                            << "Hour -";
    QTest::newRow("loop time +") << false << "loopPlusButton"
                                 << "Loop Time [sec] +";
    QTest::newRow("action list") << false << "actionCombo"
                                 << "Action";
    QTest::newRow("information list") << false << "infoList"
                                      << "Information and Errors";
    QTest::newRow("German hour -") << true << "hourMinusButton"
                                   << "Stunde -";
    QTest::newRow("German action list") << true << "actionCombo"
                                        << "Aktion";
    QTest::newRow("German information list") << true << "infoList"
                                             << "Informationen und Fehler";
}

void LooksTest::controlsHaveAccessibleNames() {
    QFETCH(bool, german);
    QFETCH(QString, control);
    QFETCH(QString, name);

    DialogHarness harness;
    harness.start();
    // The dialog starts in English, so a single press gives the German names.
    if (german) {
        Click(harness, "languageButton");
    }
    QCOMPARE(harness.child<QWidget>(qPrintable(control))->accessibleName(), name);
}

VANTOREL_TEST_CLASS(LooksTest)

#include "tst_Looks.moc"
