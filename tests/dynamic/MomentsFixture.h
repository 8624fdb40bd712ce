// What the moments tests share: a page that only records what it is told, and templates of our own.
#pragma once

#include "api/HttpMgr.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "support/Files.h"
#include "support/Settle.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

namespace moments {

constexpr int patience = 30'000;

/// A page whose functions of these names record their calls in "calls", and the HTML they were handed in "html", and
/// answer true, as a page that has what it is asked for. isLoadDynamic() answers with "loading".
inline QByteArray recordingPage(const QStringList& functions)
{
    return "<html><body><script>var calls = []; var html = ''; var loading = false;"
           "function isLoadDynamic() { return loading; }"
           + QJsonDocument(QJsonArray::fromStringList(functions)).toJson()
           + ".forEach(function (name) { window[name] = function () {"
             "calls.push(name + '(' + [].join.call(arguments) + ')'); html = messageObject.strNewLine; return true; };"
             "});"
             "</script></body></html>";
}

inline void writePage(const QByteArray& content)
{
    writeFile(CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index/dynamicIndex.html", content);
}

/// Templates of our own, read from another working folder before the shipped ones: what is rendered matters to
/// these tests, not how it looks. Each template is read once, so this comes first.
inline void useSmallTemplates()
{
    const QString appFolder = QDir::currentPath();
    const QString folder = QDir::home().filePath("templates");
    const QString templates = folder + "/Resources/Html/messageTemplate/";
    writeFile(templates + "Dynamic_content.html", "<div>@DYNAMIC_CONTENT@</div>");
    writeFile(templates + "Dynamic_comment.html", "<p>@COMMENT_CONTENT@</p>");
    writeFile(templates + "Dynamic_notice.html", "<p>@TEXT@</p>");
    writeFile(templates + "Dynamic_pic.html", "<i>@ID@</i>");
    QDir::setCurrent(folder);
    DynamicManager::contentTemplate();
    DynamicManager::commentTemplate();
    DynamicManager::noticeTemplate();
    DynamicManager::pictureTemplate();
    QDir::setCurrent(appFolder);
}

inline QVariant evaluate(const QString& script)
{
    return DynamicDialog::instance()->findChild<QWebView*>()->page()->mainFrame()->evaluateJavaScript(script);
}

/// Waits until no more than this many calls are under way, and the others' results have been handled.
inline void settle(int heldCalls = 0)
{
    settleReplies(DynamicManager::instance(), heldCalls, patience);
}

/// What the page has been told since the last look.
inline QString told(int heldCalls = 0)
{
    settle(heldCalls);
    return evaluate("calls.splice(0).join(' ')").toString();
}

/// The field's value in each request for the key so far.
inline QStringList sentFields(const TestServices& services, const QString& key, const QByteArray& field)
{
    settle();
    QStringList values;
    for (const standin::Request& request : services.server.requests(key))
        values.append(request.field(field));
    return values;
}

inline standin::Reply answer(const QJsonObject& data)
{
    return standin::Reply::json(QJsonObject{{"code", 0}, {"data", data}});
}

inline standin::Reply refusal(int code)
{
    return standin::Reply::json(QJsonObject{{"code", code}});
}

/// Presses the named button of the next modal dialog, once it is shown.
inline void answerNextDialog(const QString& buttonName)
{
    auto* const poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, buttonName] {
        QWidget* const dialog = QApplication::activeModalWidget();
        QWidget* const button = dialog ? dialog->findChild<QWidget*>(buttonName) : nullptr;
        if (!button)
            return;
        auto* const push =
            qobject_cast<QPushButton*>(button) ? qobject_cast<QPushButton*>(button) : button->findChild<QPushButton*>();
        push->click();
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace moments
