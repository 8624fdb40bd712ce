#include "FuzzChecks.h"
#include "FuzzSeeds.h"
#include "Mutator.h"

#include "support/TestHost.h"
#include "support/TestMain.h"

#include <functional>

namespace {

using Check = std::function<Fault(const QString&)>;

} // namespace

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
    }

    void keptInputsHold()
    {
        QFETCH(Check, check);
        QFETCH(QString, input);
        const Fault fault = check(input);
        QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    }

    void freshMutantsHold()
    {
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
