#include "data/JID.h"

#include <QByteArrayList>

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t maxPartBytes = 1023;
constexpr int maxLabelBytes = 63;
constexpr unsigned char lastControlByte = 23;
constexpr unsigned char deleteByte = 127;

bool isResourceByte(unsigned char byte)
{
    return byte > lastControlByte && byte != deleteByte;
}

bool isNodeByte(char byte)
{
    return isResourceByte(byte) && std::string_view(" \"&'/:<>@").find(byte) == std::string_view::npos;
}

bool isLabelByte(unsigned char byte)
{
    return byte > deleteByte || byte == '-' || QChar::isLetterOrNumber(byte);
}

bool isLabel(const QByteArray& label)
{
    return !label.isEmpty() && label.size() <= maxLabelBytes && !label.startsWith('-') && !label.endsWith('-')
           && std::ranges::all_of(label, isLabelByte);
}

bool isDomain(const std::string& domain)
{
    return std::ranges::all_of(QByteArray::fromStdString(domain).split('.'), isLabel);
}

// Leaves the bytes of multi-byte characters alone, whatever the locale.
std::string asciiLower(std::string text)
{
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z')
            byte += 'a' - 'A';
    }
    return text;
}

} // namespace

JID::JID(const std::string& text)
{
    const std::size_t slash = text.find('/');
    const std::string address = text.substr(0, slash);
    const std::string resource = slash == std::string::npos ? std::string() : text.substr(slash + 1);

    const std::size_t at = address.find('@');
    *this = at == std::string::npos ? JID({}, address, resource)
                                    : JID(address.substr(0, at), address.substr(at + 1), resource);
}

JID::JID(const std::string& node, const std::string& domain, const std::string& resource)
{
    if (std::max({node.size(), domain.size(), resource.size()}) > maxPartBytes)
        return;
    if (!std::ranges::all_of(node, isNodeByte) || !isDomain(domain) || !std::ranges::all_of(resource, isResourceByte))
        return;

    m_node = node;
    m_domain = asciiLower(domain);
    m_resource = resource;
}

JID JID::bare() const
{
    return {m_node, m_domain, {}};
}

std::string JID::full() const
{
    return (m_node.empty() ? "" : m_node + '@') + m_domain + (m_resource.empty() ? "" : '/' + m_resource);
}

int JID::compare(const JID& other) const
{
    if (const int order = m_node.compare(other.m_node))
        return order;
    if (const int order = m_domain.compare(other.m_domain))
        return order;
    return m_resource.compare(other.m_resource);
}
