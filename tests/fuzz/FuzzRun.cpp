// Runs one fuzz target for a while: "FuzzRun <markup|short|anyhtml|composer|typed|readers> <seconds> [seed]".
// Prints each input that breaks a property as a C++ literal, ready for the table of kept cases.
#include "FuzzChecks.h"
#include "FuzzSeeds.h"
#include "Mutator.h"

#include "support/Sandbox.h"
#include "support/TestHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>

#include <cstdio>
#include <functional>

namespace {

// What one command-line target needs. The kind picks the Mutator call that makes the input. Text
// and Json targets need at least one seed, since main picks a parent by a remainder of the corpus
// size; Typed ones make their input without any.
struct Target
{
    std::function<Fault(const QString&)> check;
    QStringList seeds;
    QStringList pieces;
    enum class Kind { Text, Json, Typed } kind;
};

// A "\x" escape in C++ takes in every hex digit that follows, so the literal is closed and opened
// again after each one: "é" before "a" becomes \x00e9"u"a, where \x00e9a would be another
// character.
QString literal(const QString& input)
{
    QString out = "u\"";
    for (const QChar character : input) {
        const char16_t code = character.unicode();
        if (code == '"' || code == '\\')
            out += '\\' + QString(character);
        else if (code >= 0x20 && code < 0x7f)
            out += character;
        else
            out += QString("\\x%1\"u\"").arg(int(code), 4, 16, QChar('0'));
    }
    return out + '"';
}

} // namespace

// Returns 0 when no property broke, 1 when one did and 2 for wrong arguments. The platform
// variable must be set before the QApplication is made, which reads it then.
int main(int argc, char** argv)
{
    const Sandbox sandbox;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    TestHost::instance();
    const QStringList arguments = application.arguments();
    const QHash<QString, Target> targets{
        {"markup", {checkMarkupToHtml, markupSeeds(), markupPieces(), Target::Kind::Text}},
        {"short", {checkShortForms, markupSeeds(), markupPieces(), Target::Kind::Text}},
        {"anyhtml", {checkShortFormsOfAnyHtml, composerSeeds() + markupSeeds(), markupPieces(), Target::Kind::Text}},
        {"composer", {checkHtmlToMarkup, composerSeeds(), markupPieces(), Target::Kind::Text}},
        {"typed", {checkTypedTextRoundTrip, {}, {}, Target::Kind::Typed}},
        {"readers", {checkReplyReaders, replySeeds(), jsonPieces(), Target::Kind::Json}},
    };
    if (arguments.size() < 3 || !targets.contains(arguments.at(1))) {
        std::fprintf(stderr, "usage: FuzzRun <%s> <seconds> [seed]\n", qPrintable(targets.keys().join('|')));
        return 2;
    }
    // The name was checked above, so this is never a default Target with an empty check.
    const Target& target = targets[arguments.at(1)];
    const qint64 seconds = arguments.at(2).toLongLong();
    const quint32 seed = arguments.size() > 3 ? arguments.at(3).toUInt() : 1;
    Mutator mutator(seed, target.pieces);

    QSet<QString> faultsSeen;
    QStringList corpus = target.seeds;
    QElapsedTimer clock;
    clock.start();
    qint64 runs = 0;
    while (clock.elapsed() < seconds * 1000) {
        QString input;
        if (target.kind == Target::Kind::Typed) {
            input = mutator.typedText();
        } else {
            // Takes the parents in turn, so inputs added later get their share too.
            const QString& parent = corpus.at(int(runs % corpus.size()));
            input = target.kind == Target::Kind::Json ? mutator.mutateJson(parent) : mutator.mutate(parent);
        }
        ++runs;
        if (const Fault fault = target.check(input)) {
            // One report per kind of fault: the text before the first quote names it.
            const QString kind = fault->section('"', 0, 0);
            if (!faultsSeen.contains(kind)) {
                faultsSeen.insert(kind);
                std::printf("FAULT %s\n  input %s\n", qPrintable(*fault), qPrintable(literal(input)));
                std::fflush(stdout);
            }
        } else if (corpus.size() < 200 && input.size() < 4000 && runs % 16 == 0) {
            corpus.append(input); // Grows the inputs that mutants start from, so changes pile up.
        }
    }
    std::printf("%s: %lld runs, %lld distinct faults\n", qPrintable(arguments.at(1)), runs, qint64(faultsSeen.size()));
    return faultsSeen.isEmpty() ? 0 : 1;
}
