// An address of the form node@domain/resource.
#pragma once

#include <string>

/// Holds either three prepared parts or three empty ones: a part that breaks its rule empties the whole address.
class JID
{
public:
    JID() = default;
    explicit JID(const std::string& text);
    JID(const std::string& node, const std::string& domain, const std::string& resource);

    /// The user id; may be empty.
    std::string getNode() const { return m_node; }
    std::string getDomain() const { return m_domain; }
    std::string getResource() const { return m_resource; }

    /// The address without its resource.
    JID bare() const;
    std::string full() const;

    bool operator==(const JID& other) const = default;
    bool sameBare(const JID& other) const { return m_node == other.m_node && m_domain == other.m_domain; }
    /// Orders by node, then domain, then resource.
    int compare(const JID& other) const;

    bool isEmpty() const { return !isValid(); }
    bool isValid() const { return !m_domain.empty(); }
    bool isFull() const { return !m_resource.empty(); }
    bool isBare() const { return m_resource.empty(); }

private:
    std::string m_node;
    std::string m_domain;
    std::string m_resource;
};
