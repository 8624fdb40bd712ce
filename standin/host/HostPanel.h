// A small window of the stand-in client from which a person at the keyboard sends the plug-in each of the
// client's messages, switches between the pages and goes offline.
#pragma once

#include "data/LinkShareData.h"
#include "data/ServiceCardData.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
class StandInHost;

class HostPanel : public QWidget
{
    Q_OBJECT

public:
    explicit HostPanel(StandInHost& host);

    /// Moves the panel beside the window, inside the free area of the window's screen.
    void placeBeside(const QWidget* window);
    /// As the client opens both: side by side where the screen is wide enough, the window moved for it.
    void openBeside(QWidget* window);

private:
    void addPages();
    void addMessages();
    /// The user id chosen in the people list.
    QString chosenId() const;

    StandInHost& m_host;
    QComboBox* m_people;
    QSpinBox* m_unreadCount;
    QComboBox* m_unreadKind;
    QCheckBox* m_online;
    /// The client keeps the records that it shares; the plug-in copies them while it handles the message.
    ServiceCardData m_card;
    LinkShareData m_link;
};
