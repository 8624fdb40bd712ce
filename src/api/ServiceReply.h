// The envelope of a service's JSON reply: its "code", and its content read as a whole or not at all.
#pragma once

#include "data/JsonNode.h"

#include <functional>

struct FormReply;

class ServiceReply
{
public:
    enum class MissingCode { IsUnreadable, IsSuccess };
    enum class MissingData { IsUnreadable, IsEmpty };

    /// Without success, the value is a new one.
    template <typename Value>
    struct Result
    {
        bool ok = false;
        Value value = {};
    };

    /// The log lines for the ways in which a call fails. A null text logs nothing.
    struct FailureLog
    {
        const char* badStatus = nullptr; ///< The status is appended.
        const char* badJson = nullptr;
        const char* timeout = nullptr;
    };

    ServiceReply(const FormReply& reply, MissingCode missingCode);

    int httpStatus() const { return m_status; }
    /// Nothing when the call failed, or the body is no JSON object with a whole number as its "code".
    std::optional<int> code() const { return m_code; }
    bool succeeded() const { return m_code == 0; }
    /// The code with which the service turned the call down, or the given one when it did not.
    int refusalOr(int fallback) const { return m_code && !succeeded() ? *m_code : fallback; }

    /// Hands the root object of a successful reply to a parser. A value of the wrong type fails the whole result.
    template <typename Parser>
    auto read(Parser parse) const
    {
        using Parsed = Result<std::invoke_result_t<Parser, JsonNode>>;
        if (!succeeded())
            return Parsed();
        const Parsed result{true, std::invoke(parse, *m_root)};
        return m_root->hadWrongType() ? Parsed() : result;
    }

    /// The same with the root's "data".
    template <typename Parser>
    auto readData(Parser parse, MissingData missingData = MissingData::IsUnreadable) const
    {
        const auto parseData = [&](const JsonNode& root) { return std::invoke(parse, root["data"]); };
        const bool lacksData = succeeded() && missingData == MissingData::IsUnreadable && (*m_root)["data"].isNull();
        return lacksData ? decltype(read(parseData))() : read(parseData);
    }

    void logFailure(const FailureLog& lines) const;

private:
    int m_status;
    bool m_arrived;
    bool m_timedOut;
    std::optional<JsonNode> m_root;
    std::optional<int> m_code;
};
