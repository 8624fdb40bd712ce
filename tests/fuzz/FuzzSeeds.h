// Well-formed inputs from which the fuzzer starts: post markup, composer HTML and service replies.
#pragma once

#include <QStringList>

QStringList markupSeeds();
QStringList composerSeeds();
QStringList replySeeds();
