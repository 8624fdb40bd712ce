/*
 * Times the check for new moments and puts the red unread marks on the tabs. Both marks go through
 * showMark, each with its own label; only the one for moments also sets the badge.
 */
#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/CPushButtonIconEx.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicManager.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QLabel>
#include <QTimer>

namespace {

const QString checkIntervalSetting = QStringLiteral("/dynamic/moment");
constexpr int defaultCheckMinutes = 60;
constexpr int minuteMs = 60'000;
constexpr int markSide = 8;
constexpr int markInset = 12;
constexpr int markTop = 5;
const QString markSheet = QStringLiteral("border-radius:4px;background-color: rgba(255,0,0, 255);");

// A setting of "15" gives 15 minutes, thus 900000 ms for the timer; "abc", "0" and "-5" all give
// 60.
int momentsCheckMinutes(const QVariant& setting)
{
    // Zero, a negative number or no number would check without pause or never.
    bool isNumber = false;
    const int minutes = setting.toInt(&isNumber);
    return isNumber && minutes > 0 ? minutes : defaultCheckMinutes;
}

} // namespace

void DynamicDialog::startMomentTimer()
{
    // Calling start() on a running timer would begin its interval anew.
    if (m_momentTimer->isActive())
        return;
    const QVariant setting =
        CommonFun::readSetting(CommonFun::userInfo()->getUserIniPath(), checkIntervalSetting, defaultCheckMinutes);
    m_momentTimer->start(momentsCheckMinutes(setting) * minuteMs);
}

void DynamicDialog::slot_getMomentTimer()
{
    DynamicManager::instance()->requestTimeline(true, 1, true);
}

// The label is passed by reference, so the first call creates it in the caller's member and later
// calls reuse it.
void DynamicDialog::showMark(QLabel*& mark, const QWidget* tab)
{
    if (!mark) {
        mark = new QLabel(m_ui->sortWidget);
        mark->setFixedSize(dpiScaleSizeKeepMax(markSide, markSide));
        mark->setStyleSheet(dpiScaleStyleSheet(markSheet));
        mark->setAlignment(Qt::AlignCenter);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Placed again at each call, as the tab may have moved: x 100 and width 80 give 168 at scale
    // 1.
    mark->move(tab->x() + tab->width() - dpiScale(markInset), dpiScale(markTop));
    mark->show();
    mark->raise();
}

void DynamicDialog::showUnreadMark()
{
    showMark(m_momentsMark, m_ui->pbtnMoment);
    MurmelEventProcess::setNewContentBadge(true);
}

void DynamicDialog::showSquareUnreadMark()
{
    showMark(m_squareMark, m_ui->pbtnTimeSort);
}
