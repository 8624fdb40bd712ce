// Every operation of the three clients: how to start it, what it sends, and how it fails.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class DynamicRequestData;
struct ApiFixture;

struct Operation
{
    enum Trait {
        Plain = 0,
        Relays490 = 0x01,
        Drops490 = 0x02,
        Blockable = 0x04,
        NamesClient = 0x08,
        NeedsData = 0x10,
    };

    /// In the URL table.
    QString key;
    std::function<void(ApiFixture&)> start;
    /// One that ends in "…" goes on with a JSON text.
    QString body;
    /// "%1" stands for the result code.
    QString failure;
    int traits = Plain;
    /// A reply with the code 0 and a value of the wrong type, for an operation that reads more than the code.
    QByteArray wrongType = {};
    /// The result code when the service has given none.
    QString codeWithoutAnswer = {};
};

QList<Operation> allOperations();
/// By the last segment of its key.
Operation operation(const QString& name);

/// A forum request in which every text has a value of its own.
DynamicRequestData fullRequest();
