// The native menus that the forum page opens, built once with its web view.
#pragma once

#include <QString>

class CMenuEx;
class QAction;
class QObject;

struct ForumPageMenus
{
    /// The actions are children of the owner; the menus have no parent and are deleted with this.
    explicit ForumPageMenus(QObject* owner);
    ~ForumPageMenus();

    CMenuEx* operate;
    QAction* stick;
    QAction* essence;
    QAction* remove;
    QAction* blacklist;

    CMenuEx* picture;
    QAction* viewPicture;
    QAction* savePicture;

    CMenuEx* text;
    QAction* textCopy;
    QAction* textSelectAll;

    CMenuEx* input;
    QAction* inputCopy;
    QAction* inputSelectAll;
    QAction* inputPaste;

    CMenuEx* report;
    CMenuEx* refresh;
    QAction* refreshPage;
    CMenuEx* vote;
    CMenuEx* video;
};
