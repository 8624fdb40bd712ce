/*
 * Uses the manager's record of first batches to tell whether the page in m_pageKey waits for its
 * list or has to be loaded again.
 */
#include "dynamic/DynamicDialog.h"

#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/MomentsView.h"
#include "dynamic/page/FeedWebView.h"

void DynamicDialog::askedFirstBatch()
{
    DynamicManager::instance()->firstBatches().asked(m_pageKey);
}

// Returns false only if the batch is neither awaited nor missed.
bool DynamicDialog::awaitListNotHere()
{
    if (DynamicManager::instance()->firstBatches().awaits(m_pageKey)) {
        page()->call("showLoading", true);
        return true;
    }
    if (!DynamicManager::instance()->firstBatches().missed(m_pageKey))
        return false;
    if (MomentsView::of(m_pageKey).containerId().isEmpty())
        reopenMainList(m_pageKey);
    else
        refreshPage();
    return true;
}
