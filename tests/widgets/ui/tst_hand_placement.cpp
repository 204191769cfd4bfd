/*
 * Checks tt::HandPlacement, which takes widgets through add(). showIn(Qt::RightToLeft) moves each
 * widget to the mirrored x inside its own parent, and toLeftToRight() restores the original
 * geometry. Through all of this, y and size must stay unchanged. The second test shows that adding
 * controls while mirrored returns every control to its left-to-right place. The next showIn then
 * mirrors the old and new controls together.
 */
#include "widgets/hand_placement.h"

#include <QTest>
#include <QWidget>

using tt::HandPlacement;

class TestHandPlacement : public QObject
{
    Q_OBJECT

private slots:
    void eachControlMirrorsWithinItsParent_data();
    void eachControlMirrorsWithinItsParent();
    void addedControlsJoinInTheirLeftToRightPlaces();
};

// A 300 wide window with a 100 wide frame at 20 and a button at 200; a 30 wide box at 5 in
// the frame.
void TestHandPlacement::eachControlMirrorsWithinItsParent_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("shows");
    QTest::addColumn<QList<int>>("xs"); // frame, box, button

    QTest::newRow("left to right") << Qt::LeftToRight << 1 << QList<int>{20, 5, 200};
    // The mirrored x is the parent width minus x minus width: frame 300−20−100=180, box inside the
    // frame 100−5−30=65, button 300−200−60=40.
    QTest::newRow("right to left") << Qt::RightToLeft << 1 << QList<int>{180, 65, 40};
    // Showing twice in right to left must not flip the controls back.
    QTest::newRow("shown twice") << Qt::RightToLeft << 2 << QList<int>{180, 65, 40};
    // Qt::LayoutDirectionAuto places the controls as left to right does.
    QTest::newRow("auto is left to right")
        << Qt::LayoutDirectionAuto << 1 << QList<int>{20, 5, 200};
}

void TestHandPlacement::eachControlMirrorsWithinItsParent()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, shows);
    QFETCH(QList<int>, xs);

    QWidget window;
    window.resize(300, 200);
    auto* frame = new QWidget(&window);
    frame->setGeometry(20, 10, 100, 80);
    auto* box = new QWidget(frame);
    box->setGeometry(5, 7, 30, 20);
    auto* button = new QWidget(&window);
    button->setGeometry(200, 10, 60, 20);
    const QList<QWidget*> controls = {frame, box, button};
    // The original geometries are recorded here so the restore after toLeftToRight() can be
    // compared exactly.
    QList<QRect> leftToRight;
    for (QWidget* w : controls)
        leftToRight << w->geometry();

    HandPlacement placement;
    placement.add({frame, box, button});
    for (int i = 0; i < shows; ++i)
        placement.showIn(direction);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QCOMPARE(controls[i]->x(), xs[i]);
        QCOMPARE(controls[i]->y(), leftToRight[i].y());
        QCOMPARE(controls[i]->size(), leftToRight[i].size());
    }
    placement.toLeftToRight();
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), leftToRight[i]);
}

void TestHandPlacement::addedControlsJoinInTheirLeftToRightPlaces()
{
    QWidget window;
    window.resize(300, 200);
    auto* first = new QWidget(&window);
    first->setGeometry(10, 0, 50, 20);
    auto* second = new QWidget(&window);
    second->setGeometry(100, 0, 50, 20);

    HandPlacement placement;
    placement.add({first});
    placement.showIn(Qt::RightToLeft);
    // 300−10−50=240.
    QCOMPARE(first->x(), 240);
    // The null entry is accepted, and adding while mirrored undoes the mirroring first.
    placement.add({second, nullptr});
    QVERIFY(!placement.mirrored());
    QCOMPARE(first->x(), 10);
    QCOMPARE(second->x(), 100);
    placement.showIn(Qt::RightToLeft);
    QCOMPARE(first->x(), 240);
    // second mirrors to 300−100−50=150.
    QCOMPARE(second->x(), 150);
}

QTEST_MAIN(TestHandPlacement)
#include "tst_hand_placement.moc"
