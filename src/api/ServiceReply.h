// The envelope of a service's JSON reply: its "code", and its content read as a whole or not at all.
#pragma once

#include "data/JsonNode.h"
#include "http/CallPolicy.h"

#include <any>
#include <functional>
#include <type_traits>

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

    /// The one that the call prepared, or else one read now. The missing code must be the preparation's.
    static ServiceReply of(const FormReply& reply, MissingCode missingCode);

    /// A call's preparation that reads its reply ahead as readData(parse, missingData) will read it.
    template <typename Parser>
    static CallPolicy::Preparation preparation(MissingCode missingCode, Parser parse,
                                               MissingData missingData = MissingData::IsUnreadable)
    {
        return [=](const FormReply& formReply) {
            ServiceReply reply(formReply, missingCode);
            reply.m_readAhead = ReadAhead<Parser>{parse, missingData, reply.readData(parse, missingData)};
            // Freeing a large document takes long too. Any other reading finds an empty one.
            if (reply.m_root)
                reply.m_root = JsonNode::parseObject("{}");
            return std::any(std::move(reply));
        };
    }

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
        if (const auto* ahead = std::any_cast<ReadAhead<Parser>>(&m_readAhead);
            ahead && ahead->isFor(parse, missingData))
            return ahead->result;
        const auto parseData = [&](const JsonNode& root) { return std::invoke(parse, root["data"]); };
        const bool lacksData = succeeded() && missingData == MissingData::IsUnreadable && (*m_root)["data"].isNull();
        return lacksData ? decltype(read(parseData))() : read(parseData);
    }

    void logFailure(const FailureLog& lines) const;

private:
    template <typename Parser>
    struct ReadAhead
    {
        /// Parsers that are functions are told apart by address, others by their type.
        bool isFor(const Parser& other, MissingData otherMissingData) const
        {
            if constexpr (std::is_pointer_v<Parser>) {
                if (other != parse)
                    return false;
            }
            return otherMissingData == missingData;
        }

        Parser parse;
        MissingData missingData;
        Result<std::invoke_result_t<Parser, JsonNode>> result;
    };

    int m_status;
    bool m_arrived;
    bool m_timedOut;
    std::optional<JsonNode> m_root;
    std::optional<int> m_code;
    /// What a preparation has read of the content.
    std::any m_readAhead;
};
