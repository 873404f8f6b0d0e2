/*
 * The non-modal Top 10 view, a tool window owned by `main` that deletes itself when closed. The
 * constructor lays out three bold headers, ten rows, a rule and a default OK button at positions
 * given in twips. Each row is a rank number plus name, words and score cells placed by kColumns
 * and rowTop. Escape closes the window just as OK does. fill then writes the table once into the
 * cells and builds spokenEntries_. event emits activated whenever the window becomes active, which
 * lets a listener speak the entries.
 */
#include "ui/dialogs/TopTenWindow.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <algorithm>

#include "ui/art/PictureStore.h"
#include "ui/dialogs/Placement.h"
#include "ui/dialogs/TopTenTexts.h"
#include "ui/look/Look.h"
#include "ui/look/Twips.h"

namespace kavrel::dialogs {

using look::arialFont;
using look::kDarkTeal;
using look::px;
using look::sansFont;
using look::setTextColour;
using look::twipsRect;
using look::twipsSize;

namespace {

// Table metrics in twips: rows begin at 840 and sit 360 apart, each 255 high.
constexpr int kTableTop = 840;
constexpr int kRowPitch = 360;
constexpr int kRowHeight = 255;
constexpr qreal kHeaderPoints = 11.25;
constexpr qreal kTablePoints = 9.75;

// The left edge and width in twips of one column of cells, plus the alignment of its text.
struct Column {
    int left;
    int width;
    Qt::Alignment alignment;
};

// The three labels of a rank, in the order name, words, score.
constexpr std::array<Column, 3> kColumns{{
    {600, 2175, Qt::AlignLeft | Qt::AlignVCenter},
    {2880, 855, Qt::AlignCenter},
    {3840, 1935, Qt::AlignCenter},
}};

// rowTop(1) is 840, and rowTop(10) is 840 + 360 * 9 = 4080; the last row ends at 4335, above the
// rule at 4590.
int rowTop(int rank) {
    return kTableTop + kRowPitch * (rank - 1);
}

}  // namespace

TopTenWindow::TopTenWindow(QWidget* main, Language language, const TopTenTable& table)
    : QWidget(main),
      line_(new QFrame(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    const TopTenTexts texts = topTenTexts(language);
    setObjectName(QStringLiteral("topTenWindow"));
    // A tool window of the main window, with a fixed single border and no
    // maximise button: it stays above the main window while the game goes on
    // beside it, as an owned window does.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window, so a closed view never shows stale rows again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(5925, 5910));
    setWindowTitle(QStringLiteral("Kavrel Top 10"));
    setWindowIcon(pictures::programIcon());

    const QString& wordsHeader = texts.wordsHeader;
    header("Name", QStringLiteral("Name:"), 600, 1455, Qt::AlignLeft | Qt::AlignVCenter);
    header("Words", wordsHeader + QLatin1Char(':'), 2880, 855, Qt::AlignCenter);
    header("Score", QStringLiteral("Score:"), 4080, 1335, Qt::AlignCenter);

    // Ranks run from 1 to kRows; the cell for rank r, column c goes to entryLabels_[3 * (r - 1) +
    // c], so rank 2's words land at index 4.
    for (int r = 1; r <= kRows; ++r) {
        QLabel* number = new QLabel(QStringLiteral("%1.").arg(r), this);
        number->setObjectName(QStringLiteral("rank%1").arg(r));
        number->setGeometry(twipsRect(240, rowTop(r), 255, kRowHeight));
        number->setAlignment(Qt::AlignCenter);
        number->setFont(sansFont(kTablePoints));
        number->setAccessibleName(texts.rank.arg(r));
        rankLabels_[r - 1] = number;
        for (int c = 0; c < 3; ++c) {
            const Column& column = kColumns[c];
            const int entry = 3 * (r - 1) + c;
            QLabel* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("entry%1").arg(entry));
            cell->setGeometry(twipsRect(column.left, rowTop(r), column.width, kRowHeight));
            cell->setAlignment(column.alignment);
            cell->setFont(sansFont(kTablePoints));
            // A name is shown as typed, never read as markup. A screen reader
            // reads the text as shown, so an empty row sounds empty.
            cell->setTextFormat(Qt::PlainText);
            entryLabels_[entry] = cell;
        }
    }

    // line_: a horizontal rule from (255, 4590) to (5655, 4590).
    line_->setObjectName(QStringLiteral("line"));
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Plain);
    // The rule is converted separately with px and is a single pixel high, rather than going
    // through twipsRect like the other widgets.
    line_->setGeometry(px(255), px(4590), px(5655 - 255), 1);
    line_->setAccessibleName(texts.separator);

    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(twipsRect(2400, 4920, 1335, 735));
    okButton_->setToolTip(texts.closeTip);
    okButton_->setAccessibleName(QStringLiteral("OK"));
    okButton_->setAccessibleDescription(okButton_->toolTip());
    okButton_->setDefault(true);
    // close() together with WA_DeleteOnClose deletes the window.
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it like OK, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // fill needs the cells built above, and centring needs the fixed size, so both come last.
    fill(table, texts);
    centreOver(this, main);
}

// Every header sits on the same line at top 360, 255 twips high, in bold dark teal, and its
// accessible name is its visible text.
QLabel* TopTenWindow::header(const char* objectName, const QString& text, int left, int width,
                             Qt::Alignment alignment) {
    QLabel* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(twipsRect(left, 360, width, 255));
    label->setAlignment(alignment);
    label->setFont(arialFont(kHeaderPoints, true));
    setTextColour(label, kDarkTeal);
    label->setAccessibleName(text);
    return label;
}

void TopTenWindow::fill(const TopTenTable& table, const TopTenTexts& texts) {
    // At most kRows entries are shown: a table of 12 fills all ten rows and the rest are ignored,
    // while a shorter table leaves the later cells without text.
    const int shown = static_cast<int>(std::min<std::size_t>(table.size(), kRows));
    QStringList spoken;
    for (int i = 0; i < shown; ++i) {
        const TopTenEntry& entry = table[i];
        entryLabels_[3 * i]->setText(entry.name);
        entryLabels_[3 * i + 1]->setText(entry.wordsFound);
        entryLabels_[3 * i + 2]->setText(entry.score);
        spoken << spokenEntry(texts, i + 1, entry);
    }
    // Free ranks are spoken as one range: 3 entries add "Ranks 4 to 10 empty"; an empty table
    // gives "Ranks 1 to 10 empty"; a full table adds nothing.
    if (shown < kRows) spoken << spokenFreeRanks(texts, shown + 1, kRows);
    // The parts are joined by ". " and end with ".", for example "Rank 1: Anna, 3 words, 120
    // points. Ranks 2 to 10 empty."
    spokenEntries_ = spoken.join(QStringLiteral(". ")) + u'.';
}

bool TopTenWindow::event(QEvent* event) {
    // The signal fires before the base class handles the event, and the base result is returned,
    // so activation itself goes on unchanged.
    if (event->type() == QEvent::WindowActivate) emit activated();
    return QWidget::event(event);
}

}  // namespace kavrel::dialogs
