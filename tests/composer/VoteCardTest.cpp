// The card of the vote attached to a post being written.
#include "composer/VoteWidget.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

// Clicks the close button of a vote card and checks that the card only reports the wish by signal,
// staying visible with its id.
class VoteCardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void closeButtonAsksForRemovalAndLeavesTheCard()
    {
        VoteWidget card;
        card.setVoteTitle("Lunch?");
        card.setVoteId("v7");
        card.show();
        QSignalSpy removals(&card, &VoteWidget::signal_deleteVote);

        // btnClose is a container; the QPushButton inside takes the click.
        auto* close = card.findChild<QWidget*>("btnClose")->findChild<QPushButton*>();
        QTest::mouseClick(close, Qt::LeftButton);
        // The first click changes nothing on the card, so the second reports again.
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(removals.size(), 2);
        QVERIFY(card.isVisible());
        QCOMPARE(card.getVoteId(), "v7");
    }
};

MURMEL_TEST_MAIN(VoteCardTest)
#include "VoteCardTest.moc"
