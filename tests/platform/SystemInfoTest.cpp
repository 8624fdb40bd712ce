/*
 * Compares the system queries with an independent source: the kernel's memory figures, statvfs for
 * free space and Qt's list of network addresses. The CPU load is checked on live processes and,
 * with made-up samples, on the bare calculation. Live values move during a test, so they are held
 * to ranges or polled, while the pure conversions are compared exactly.
 */
#include "platform/SystemInfo.h"

#include "common/CommonFun.h"
#include "platform/CrashText.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QNetworkInterface>
#include <QProcess>

#include <sys/statvfs.h>

class SystemInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void memoryAgreesWithTheKernel()
    {
        // The first line of the file reads "MemTotal: <number> kB" once its blanks are collapsed,
        // so field 1 is the total in kB.
        QCOMPARE(totalPhysicalMemoryKb(), readFile("/proc/meminfo").simplified().split(' ').value(1).toULongLong());

        const quint64 before = processWorkingSetKb();
        // Filling the 64 MiB touches each page, which makes it resident. The bounds of 32 and 128
        // MiB leave room for other allocations.
        const QByteArray ballast(64 << 20, 'x');
        const quint64 grownMb = (processWorkingSetKb() - before) >> 10;
        QVERIFY2(grownMb >= 32 && grownMb <= 128, qPrintable(QString::number(grownMb)));
    }

    void eachProcessIsComparedWithItsOwnPreviousSample()
    {
        // The first look at the own process gives 0, whereas the first look at another process
        // gives -1 for "no earlier sample".
        QCOMPARE(processCpuPercent(), 0);

        QProcess idle;
        idle.start("cat", QStringList());
        QVERIFY(idle.waitForStarted());
        const qint64 idleId = idle.processId();
        QCOMPARE(cpuPercentOfProcess(idleId), -1);
        // Once it waits for input. Each look is a sample, so none is taken twice in a row: the interval between two
        // would be microseconds, and a process still starting up would fill it.
        QVERIFY(QTest::qWaitFor([&] { return cpuPercentOfProcess(idleId) == 0; }));

        // Sampling without a pause is itself the load.
        const QDeadlineTimer deadline(30'000);
        while (processCpuPercent() == 0)
            QVERIFY(!deadline.hasExpired());

        // End of input makes cat exit; a process that is gone gives -1 again.
        idle.closeWriteChannel();
        QVERIFY(idle.waitForFinished());
        QCOMPARE(cpuPercentOfProcess(idleId), -1);
    }

    void aMissingOrSimultaneousSampleLeavesTheStoredOne()
    {
        using std::chrono::milliseconds;
        const CpuSample first{milliseconds(1000), milliseconds(0)};
        std::optional<CpuSample> stored;
        QCOMPARE(cpuPercentSince(stored, first, 2), -1);
        QCOMPARE(cpuPercentSince(stored, std::nullopt, 2), -1);
        // Had this sample with the same time replaced the first, the next one would show no busy
        // time and give 0 instead of 25.
        QCOMPARE(cpuPercentSince(stored, CpuSample{milliseconds(1000), milliseconds(500)}, 2), -1);
        // Both times against the first sample: one of two processors busy for a quarter of the second.
        QCOMPARE(cpuPercentSince(stored, CpuSample{milliseconds(2000), milliseconds(500)}, 2), 25);
        QCOMPARE(stored->takenAt, milliseconds(2000));
    }

    void freeSpaceIsThatOfTheVolume()
    {
        struct statvfs volume = {};
        QCOMPARE(statvfs(".", &volume), 0);
        const auto isAboutFree = [&](quint64 bytes) {
            const quint64 free = volume.f_bfree * volume.f_frsize; // Others are writing meanwhile.
            return bytes > free / 2 && bytes < free * 2;
        };
        QVERIFY(isAboutFree(CommonFun::diskFreeBytes("bare-name")));
        QVERIFY(isAboutFree(diskFreeMb(".") << 20));
        QCOMPARE(CommonFun::diskFreeBytes("/no/such/folder"), 0u);
        // The two functions differ for a missing folder: 0 bytes from one, 20000 MB from the
        // other.
        QCOMPARE(diskFreeMb("/no/such/folder"), 20000u);
    }

    void theAddressIsOneThatOthersCanReach()
    {
        const QHostAddress address(CommonFun::firstIpv4Address());
        if (address.isNull())
            QSKIP("This machine is on no network");
        QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
        QVERIFY(!address.isLoopback() && QNetworkInterface::allAddresses().contains(address));
    }

    // The low half comes first: all ones there and 1 in the high half give 0x1FFFFFFFF.
    void fileTimeHalvesAreJoined() { QCOMPARE(fileTimeToInt64({0xFFFF'FFFF, 1}), 0x1'FFFF'FFFF); }

#ifdef Q_PROCESSOR_X86_64
    void aCrashIsToldWithWholeAddresses()
    {
        ucontext_t context{};
        // The value needs more than 32 bits, and the -1 below must be printed unsigned, so a
        // narrowed or signed address would show.
        context.uc_mcontext.gregs[REG_RIP] = 5'000'000'000;
        context.uc_mcontext.gregs[REG_RBP] = -1;
        QCOMPARE(crashAddressText(&context), "程序崩溃，AddrPC_Offset=5000000000AddrFrame.Offset=18446744073709551615");
    }
#endif
};

MURMEL_TEST_MAIN(SystemInfoTest)
#include "SystemInfoTest.moc"
