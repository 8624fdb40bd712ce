#include "feed/PendingComments.h"
#include "support/TestMain.h"

using namespace std::chrono_literals;

namespace {

/// The boxes of the posts that are still held, as "post/box".
QStringList held(const PendingComments& pending)
{
    QStringList boxes;
    for (const QString& post : QStringList{"p", "q"}) {
        for (const QString& box : QStringList{"p0", "p7", "q0"}) {
            if (pending.isPending(post, box))
                boxes << post + "/" + box;
        }
    }
    return boxes;
}

} // namespace

class PendingCommentsTest : public QObject
{
    Q_OBJECT

private slots:
    /// The answer frees the box that it names, and a failure, which names none, the post's box sent first; the
    /// other boxes keep waiting.
    void anAnswerFreesItsBoxAlone_data()
    {
        QTest::addColumn<QString>("answeredPost");
        QTest::addColumn<QString>("answeredBox");
        QTest::addColumn<QStringList>("stillHeld");
        QTest::newRow("a comment") << "p"
                                   << "p0" << QStringList{"p/p7", "q/q0"};
        QTest::newRow("a reply") << "p"
                                 << "p7" << QStringList{"p/p0", "q/q0"};
        QTest::newRow("a failure") << "p" << QString() << QStringList{"p/p7", "q/q0"};
        QTest::newRow("another post's failure") << "q" << QString() << QStringList{"p/p0", "p/p7"};
        QTest::newRow("a box of before") << "p"
                                         << "p5" << QStringList{"p/p0", "p/p7", "q/q0"};
    }

    void anAnswerFreesItsBoxAlone()
    {
        QFETCH(QString, answeredPost);
        QFETCH(QString, answeredBox);
        QFETCH(QStringList, stillHeld);
        PendingComments pending;
        pending.sent("p", "p0");
        pending.sent("p", "p7");
        pending.sent("q", "q0");
        QCOMPARE(held(pending), (QStringList{"p/p0", "p/p7", "q/q0"}));

        pending.answered(answeredPost, answeredBox);
        QCOMPARE(held(pending), stillHeld);
    }

    /// Nothing holds a box for good: not a view or page left behind, nor an answer that never comes.
    void noBoxIsHeldForGood()
    {
        PendingComments pending;
        pending.sent("p", "p0");
        pending.sent("q", "q0");
        pending.clear();
        QCOMPARE(held(pending), QStringList());

        PendingComments overdue(0ms);
        overdue.sent("p", "p0");
        QCOMPARE(held(overdue), QStringList());
    }
};

MURMEL_TEST_MAIN(PendingCommentsTest)
#include "PendingCommentsTest.moc"
