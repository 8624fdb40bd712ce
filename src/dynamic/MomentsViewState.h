// What a view of the moments page was like when the user left it, kept with its entry in the page history and
// given back to the view when back returns to it. A part of the view that back must bring back as it was gets a
// field here, and a line where the page saves and where it restores the record.
#pragma once

#include <QString>

struct MomentsViewState
{
    bool moreMayFollow = true; ///< Paging had not yet met the end of the list.
    QString checkedTab;        ///< The object name of the tab that was checked, empty when none was.
    /// What the list said in place of items: its empty or failure text; empty while it shows items or loads.
    QString endText;
    bool failurePage = false; ///< The list could not be fetched and the failure page with its reload button stood.
};
