// Changes seed inputs at random, but the same way for the same seed, so that a run can be repeated.
#pragma once

#include <QRandomGenerator>
#include <QStringList>

class Mutator
{
public:
    /// The pieces are spliced in whole: the syntax of the input under test, so that mutants reach deep.
    Mutator(quint32 seed, QStringList pieces);

    QString mutate(const QString& input);
    /// A JSON text whose values change type, size and content; some mutants are no JSON at all.
    QString mutateJson(const QString& json);
    /// Text as typed into a composer, of characters that are no markup.
    QString typedText();

private:
    QString piece();

    QRandomGenerator m_random;
    QStringList m_pieces;
};

QStringList markupPieces();
QStringList jsonPieces();
