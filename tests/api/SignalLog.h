// Records every signal of the objects it watches, with the arguments and as a line of text.
#pragma once

#include <QSignalSpy>

#include <memory>
#include <vector>

class SignalLog
{
public:
    void watch(const QObject* sender);
    void clear();

    /// Such as "deleteDynamicDone(false, 55, 1)". Records show as their id in angle brackets.
    QStringList lines() const;
    /// Those of the one signal that came; none unless exactly one did.
    QVariantList arguments() const;

    /// The first argument of this type of the one signal that came.
    template <typename Value>
    Value argument() const
    {
        for (const QVariant& value : arguments()) {
            if (value.userType() == qMetaTypeId<Value>())
                return value.value<Value>();
        }
        return {};
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};
