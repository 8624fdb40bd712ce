// Four values that the server gave the host. Their meaning is the host's.
#pragma once

#include <QObject>

class CServerSettings : public QObject
{
    Q_OBJECT

public:
    CServerSettings();

    bool flag1() const { return m_flag1; }
    void setFlag1(bool flag) { m_flag1 = flag; }

    qint64 value1() const { return m_value1; }
    void setValue1(qint64 value) { m_value1 = value; }

    qint64 value2() const { return m_value2; }
    void setValue2(qint64 value) { m_value2 = value; }

    bool flag2() const { return m_flag2; }
    void setFlag2(bool flag) { m_flag2 = flag; }

private:
    bool m_flag1 = true;
    qint64 m_value1 = 0;
    qint64 m_value2 = 0;
    bool m_flag2 = false;
};
