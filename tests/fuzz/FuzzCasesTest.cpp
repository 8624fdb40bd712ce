/*
 * Runs the fuzz checks as ordinary Qt tests: known inputs first, then a few new ones. The data
 * function pairs each input with the check to apply to it, taking the seeds unchanged plus one
 * kept case, and the test body passes when the check returns no fault. A separate test states the
 * exact markup expected of a mention that holds quotes, and the last one feeds mutants of the same
 * seeds to the same checks.
 */
#include "FuzzChecks.h"
#include "FuzzSeeds.h"
#include "Mutator.h"

#include "feed/ComposerMarkup.h"
#include "feed/FeedOptions.h"
#include "support/TestHost.h"
#include "support/TestMain.h"

#include <functional>

namespace {

using Check = std::function<Fault(const QString&)>;

} // namespace

// A QTest column needs a known metatype, so this lets a table row carry its own check function.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Check)

// The inputs by which fuzzing once broke a property, and a short fixed run of fresh mutants.
class FuzzCasesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestHost::instance(); }

    void keptInputsHold_data()
    {
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("input");

        const auto row = [](const char* name, const Check& check, const QString& input) {
            QTest::newRow(name) << check << input;
        };
        for (const QString& seed : markupSeeds()) {
            row("markup seed", checkMarkupToHtml, seed);
            row("short-form seed", checkShortForms, seed);
        }
        for (const QString& seed : composerSeeds())
            row("composer seed", checkHtmlToMarkup, seed);
        for (const QString& seed : replySeeds())
            row("reply seed", checkReplyReaders, seed);

        // Found by fuzzing: the forum sent a quote in a mention's name as "&quot;".
        row("quote in a mention's name", checkTypedTextRoundTrip,
            QString::fromUtf16(u"#39Z\" /0 \x00e9\xd83d\xde00>\x00e9\x597d\\@\"'\"\"Z\x00e9''\"Z<"));
    }

    void keptInputsHold()
    {
        QFETCH(Check, check);
        QFETCH(QString, input);
        const Fault fault = check(input);
        // The message may be built even when the check passes, so an empty fault must become an
        // empty string here, not be dereferenced.
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }

    void quotesInAMentionTravelAsTyped()
    {
        // The span's text runs on past the name. The name becomes the mention, and the rest stays
        // text after it, hence two spaces in the results: one written after "}}" and one typed.
        // The forum keeps "&amp;" and "&lt;" as references, moments turns them into plain
        // characters.
        const QString html = "<span jid='u1' name='A\"&amp;B'>@A\"&amp;B \"x\" &lt;'y'</span>";
        const TopicIdByName noTopics = [](const QString&) { return QString(); };
        QCOMPARE(htmlToMarkup(html, momentsOptions, noTopics), "{{@u1|A\"&B}}  \"x\" <'y'");
        QCOMPARE(htmlToMarkup(html, forumOptions, noTopics), "{{@u1|A\"&amp;B}}  \"x\" &lt;'y'");
    }

    void freshMutantsHold()
    {
        // 20 rounds over 7 markup seeds give 140 mutants, each put through two checks. The first
        // fault ends the test.
        constexpr int mutantsPerSeed = 20;
        Mutator markup(7, markupPieces());
        Mutator json(7, jsonPieces());
        for (int round = 0; round < mutantsPerSeed; ++round) {
            for (const QString& seed : markupSeeds()) {
                const QString input = markup.mutate(seed);
                for (const Check& check : {Check(checkMarkupToHtml), Check(checkShortForms)}) {
                    const Fault fault = check(input);
                    QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
                }
            }
            for (const QString& seed : composerSeeds()) {
                const Fault fault = checkHtmlToMarkup(markup.mutate(seed));
                QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
            }
            const Fault typed = checkTypedTextRoundTrip(markup.typedText());
            QVERIFY2(!typed, qPrintable(typed.value_or(QString())));
            for (const QString& seed : replySeeds()) {
                const Fault fault = checkReplyReaders(json.mutateJson(seed));
                QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
            }
        }
    }
};

MURMEL_TEST_MAIN(FuzzCasesTest)

#include "FuzzCasesTest.moc"
