// The game's style draws what Fusion draws: a group box, with and without a
// title, is the same pixel for pixel (only how the frame's picture is read
// differs), and the menu bar's extension arrow is there to show.

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "ui/look/PaintedIconsStyle.h"

using namespace kavrel;

namespace {

QImage groupBoxIn(QStyle* style, const QString& title) {
    QGroupBox box(title);
    box.setStyle(style);
    box.resize(160, 90);
    return box.grab().toImage();
}

}  // namespace

class PaintedIconsStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void groupBoxAsFusionDrawsIt_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("title") << QStringLiteral("minimale Wortlänge");
        QTest::newRow("no title") << QString();
    }

    void groupBoxAsFusionDrawsIt() {
        QFETCH(QString, title);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        look::PaintedIconsStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
        QCOMPARE(groupBoxIn(&ours, title), groupBoxIn(fusion.get(), title));
    }

    void extensionArrowIsPainted() {
        look::PaintedIconsStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
        for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                 QStyle::SP_ToolBarVerticalExtensionButton})
            QVERIFY(!ours.standardIcon(which).pixmap(16, 16).toImage().isNull());
    }
};

QTEST_MAIN(PaintedIconsStyleTest)
#include "PaintedIconsStyleTest.moc"
