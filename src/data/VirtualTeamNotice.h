// Words the notices about a virtual team, a team formed by users of two or more companies.
#pragma once

class JsonNode;
class MessageBodyData;

/// When the body's type is such a notice, reads its keys and sets its title and, as plain text, its content.
bool readVirtualTeamNotice(const JsonNode& root, MessageBodyData& body);
