#include "feed/RenderSlices.h"
#include "support/TestMain.h"

#include <QThread>

namespace {

/// Every view is in front.
RenderSlices::Turn inFront(const QString&)
{
    return RenderSlices::Turn::Now;
}

} // namespace

class RenderSlicesTest : public QObject
{
    Q_OBJECT

private slots:
    /// A page of usual posts shows at once; a page of very large ones is cut so that the event loop gets its turn,
    /// and still shows whole and in order.
    void aPageShowsAtOnceUnlessItsItemsAreLarge_data()
    {
        QTest::addColumn<int>("stepMilliseconds");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("usual items") << 0 << true;
        QTest::newRow("items of 40 ms") << 40 << false;
    }

    void aPageShowsAtOnceUnlessItsItemsAreLarge()
    {
        QFETCH(int, stepMilliseconds);
        QFETCH(bool, atOnce);
        constexpr int page = 20;
        RenderSlices slices(inFront);
        QList<int> shown;
        QList<int> items;
        for (int item = 0; item < page; ++item)
            items << item;
        slices.add("list", RenderSlices::stepsFor(items, [&](int item) {
                       QThread::msleep(stepMilliseconds);
                       shown << item;
                   }));

        QCOMPARE(shown.size() == page, atOnce);
        QVERIFY(!shown.isEmpty());
        QTRY_VERIFY(slices.isIdle());
        QCOMPARE(shown, items);
    }
};

MURMEL_TEST_MAIN(RenderSlicesTest)
#include "RenderSlicesTest.moc"
