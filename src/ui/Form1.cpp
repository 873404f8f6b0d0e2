/*
 * Builds the main window at a fixed geometry: a board cell for each position that carries one, the
 * letter rack, the side panel's counters and word list, the length options, the pause timer and
 * the menu, each with the object name of its control. The Game object owns the state and reaches
 * the window through WindowOps. Clicks from cells, buttons, options, menu actions and the timer
 * are forwarded to the game or to the menu handlers. Accessibility is installed before any widget
 * exists, and the window filters the application's events for keyboard play until it is destroyed.
 */
#include "ui/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "platform/Dialogs.h"
#include "ui/Accessibility.h"
#include "ui/AccessibleNames.h"
#include "ui/Announcer.h"
#include "ui/BoardCell.h"
#include "ui/Form1Layout.h"
#include "ui/Form1Texts.h"
#include "ui/Pictures.h"
#include "ui/look/Look.h"

namespace kavrel::ui {

using look::arialFont;
using look::kTeal;
using look::msSansSerifFont;
using look::setTextColour;
using look::timesFont;

namespace {

// A centred, read-only box that starts at "0"; its accessible name is set later from its label and
// this value.
QLineEdit* counterBox(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setFont(arialFont(15.75));
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    // A read-only line edit brings its own arrow; the window's pointer (the
    // sign in hand) must show over it too.
    box->unsetCursor();
    setTextColour(box, kTeal);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

}  // namespace

// The game receives this window as its WindowOps together with the services' random source; the
// controls it drives are only created afterwards, in the body.
Form1::Form1(Form1Services services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      game_(std::make_unique<Game>(*this, *services_.random)) {
    // Before any control exists: assistive technology may ask at once.
    installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(programIcon());
    // Fixed single border: it can be minimized, but not resized or maximized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    menu_ = Form1Menu::build(menuBar());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize());
    // The window's standard font for labels, frames and options: the small
    // sans face the layout was designed around, so every caption fits.
    client->setFont(msSansSerifFont(8.25));
    setCentralWidget(client);
    buildBoard(client);
    buildRack(client);
    buildSidePanel(client);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kClearDelayMs);
    timer1_->setSingleShot(true);  // one tick per pause after a find
    connect(timer1_, &QTimer::timeout, this, [this] { game_->timerTick(); });

    announcer_ = new Announcer(client);
    connectMenu();
    // Sized once all children exist, so the hint covers the menu bar and the fixed client area;
    // the window cannot be resized afterwards.
    setFixedSize(sizeHint());
    // A filter on the whole application lets keyboard play reach eventFilter wherever the focus
    // lies; the destructor removes it again.
    qApp->installEventFilter(this);
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
}

void Form1::buildBoard(QWidget* client) {
    for (int r = 1; r <= kBoardSize; ++r) {
        for (int c = 1; c <= kBoardSize; ++c) {
            if (!Board::hasCell(r, c)) continue;
            auto* cell = new BoardCell(r, c, client);
            // PictA(1) .. PictM(13): the row's array, indexed by column.
            cell->setObjectName(QStringLiteral("Pict%1(%2)").arg(QChar(Board::rowName(r))).arg(c));
            cell->setGeometry(cellRect(r, c));
            // index maps (r, c) to (r - 1) * 13 + c - 1, so row 2, column 3 lands at 15; positions
            // without a cell stay null.
            cells_[index(r, c)] = cell;
            showTile(r, c, TileKind::Empty, 0);
            connect(cell, &BoardCell::clicked, this,
                    [this](int row, int column) { dropAt(row, column); });
        }
    }
}

void Form1::buildRack(QWidget* client) {
    frame1_ = new QGroupBox(germanCaptions().Frame1, client);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(frame1Rect());
    for (int k = 1; k <= kButtonCount; ++k) {
        // Buttons are numbered from 1 like Command(k), while kDesignLetters and command_ count
        // from 0, hence k - 1.
        auto* button = new QPushButton(QString::fromLatin1(kDesignLetters[k - 1]), frame1_);
        button->setObjectName(QStringLiteral("Command(%1)").arg(k));
        button->setGeometry(letterButtonRect(k));
        button->setFont(timesFont(14.25));
        button->setAutoDefault(false);
        command_[k - 1] = button;
        updateButtonName(k);
        // k is captured by value, so each button tells the game its own number.
        connect(button, &QPushButton::clicked, this, [this, k] { game_->pick(k); });
    }
}

void Form1::buildSidePanel(QWidget* client) {
    const Form1Captions& de = germanCaptions();
    label1_ = label(client, "Label1", de.Label1, label1Rect());
    text1_ = counterBox(client, "Text1", text1Rect());
    label2_ = label(client, "Label2", QString::fromLatin1(kLabel2), label2Rect());
    text2_ = counterBox(client, "Text2", text2Rect());
    label3_ = label(client, "Label3", de.Label3, label3Rect());
    label3_->adjustSize();  // sized to its caption

    text3_ = new QTextEdit(client);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(text3Rect());
    text3_->setFont(msSansSerifFont(9.75));
    text3_->setReadOnly(true);
    text3_->setAcceptRichText(false);
    // As with the counters, the viewport's own pointer is removed so the window's pointer shows
    // over the word list.
    text3_->viewport()->unsetCursor();
    text3_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    text3_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextColour(text3_, kTeal);

    frame2_ = new QGroupBox(de.Frame2, client);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(frame2Rect());
    option1_ = new QRadioButton(de.Option1, frame2_);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(option1Rect());
    // Option1 starts checked; a click on it sets a minimum word length of 3, on Option2 one of 4,
    // and sharing frame2_ as parent makes the two exclude each other.
    option1_->setChecked(true);
    option2_ = new QRadioButton(de.Option2, frame2_);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(option2Rect());
    connect(option1_, &QRadioButton::clicked, this, [this] { game_->setMinLaenge(3); });
    connect(option2_, &QRadioButton::clicked, this, [this] { game_->setMinLaenge(4); });

    label4_ = label(client, "Label4", QString::fromLatin1(kLabel4), label4Rect());
    label4_->setFont(arialFont(11.25));
    setTextColour(label4_, kTeal);
    label4_->adjustSize();

    // Accessible names join label and value: a label "Worte:" with "0" gives "Worte: 0"; Text3 is
    // named by its label alone.
    text1_->setAccessibleName(labelledValue(label1_->text(), text1_->text()));
    text2_->setAccessibleName(labelledValue(label2_->text(), text2_->text()));
    text3_->setAccessibleName(labelledValue(label3_->text(), QString()));
}

void Form1::connectMenu() {
    connect(menu_.UM_Neues, &QAction::triggered, this, [this] { UM_Neues_Click(); });
    // Ende only closes the window; closeEvent then says goodbye and ends the program.
    connect(menu_.UM_Ende, &QAction::triggered, this, [this] { close(); });
    connect(menu_.UM_Level1, &QAction::triggered, this, [this] { UM_Level_Click(1); });
    connect(menu_.UM_Level2, &QAction::triggered, this, [this] { UM_Level_Click(2); });
    connect(menu_.UM_Level3, &QAction::triggered, this, [this] { UM_Level_Click(3); });
    connect(menu_.UM_TopOpen, &QAction::triggered, this, [this] { UM_TopOpen_Click(); });
    connect(menu_.UM_TopDel, &QAction::triggered, this, [this] { UM_TopDel_Click(); });
    connect(menu_.UM_Deutsch, &QAction::triggered, this,
            [this] { UM_Sprache_Click(Sprache::Deutsch); });
    connect(menu_.UM_English, &QAction::triggered, this,
            [this] { UM_Sprache_Click(Sprache::English); });
    connect(menu_.UM_Wortbank, &QAction::triggered, this, [this] { UM_Wortbank_Click(); });
    connect(menu_.UM_Helpe, &QAction::triggered, this, [this] { UM_Helpe_Click(); });
    connect(menu_.UM_About, &QAction::triggered, this, [this] { UM_About_Click(); });
}

void Form1::showCentred() {
    const QScreen* screen = this->screen();
    QRect frame = frameGeometry();
    // The frame, title bar included, is centred on the screen's available area, which leaves out
    // task bars.
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
    show();
}

void Form1::closeEvent(QCloseEvent* event) {
    // The closing cannot be cancelled, and the goodbye comes once: ending the
    // program may close this window a second time.
    event->accept();
    // closing_ is set before the message box, so a second close during or after the goodbye
    // returns at once.
    if (closing_) return;
    closing_ = true;
    const MessageText goodbye = goodbyeMessage(sprache());
    services_.dialogs->message(this, goodbye.text, MsgStyle::Information, goodbye.title);
    // endProgram may be empty in the services; the window then only closes.
    if (services_.endProgram) services_.endProgram();
}

}  // namespace kavrel::ui
