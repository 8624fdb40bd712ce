// What the request kinds send to the file service, and what all of its replies have in common.
#pragma once

#include "http/Form.h"

#include <optional>

class HttpRequestInfo;
class JsonNode;
struct FormReply;

namespace FileService {

// The values of "fileType".
inline const QString temporary = QStringLiteral("temporary");
inline const QString permanent = QStringLiteral("permanent");

bool isUpload(int requestType);
/// Whether the download point names the file's address in a redirect.
bool usesDownloadPoint(int requestType);
/// Whether it is an upload that the service does not keep for good.
bool isTemporary(int requestType);

/// The name under which the service knows a file: a hash, with the local file's suffix.
QString hashedName(const HttpRequestInfo& request);

/// The form that opens a transfer; nothing when the descriptor lacks a value that its kind requires.
std::optional<Form> openingForm(const HttpRequestInfo& request);

/// No network error, and no failure in the header "KVRetCode".
bool isAccepted(const FormReply& reply);

/// The "code" of a reply, 0 when it has none; -1 when the reply is no JSON object or the code no number.
int resultCode(const JsonNode& root);
/// A missing value unless the body is a JSON object.
JsonNode jsonOf(const QString& body);

} // namespace FileService
