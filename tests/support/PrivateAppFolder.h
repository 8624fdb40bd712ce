// Gives a test process an application folder that no other run shares.
#pragma once

/// Must be the first thing that the process makes.
///
/// A test writes "allurl.ini", naming its own services, into its application folder, so two runs of one test at
/// the same time must not share that folder. A process started from the folder that the build made therefore
/// starts itself again, by exec (same process id, arguments and environment), from a fresh folder under
/// "testruns/" in the build folder that holds only the executable, hard-linked or else copied. A process that a
/// test starts from such a folder stays there. The process that made the folder removes it at exit; one left by a
/// process that died is removed by the next run.
class PrivateAppFolder
{
public:
    PrivateAppFolder();
};
