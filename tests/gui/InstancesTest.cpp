// The real programs side by side: the tool and the demo each hold their own
// instance lock, so both run at once; a second copy of either ends at once and
// silently while the first keeps running.
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/CUpdaterApp.h"
#include "platform/SingleInstance.h"

namespace {

constexpr int kBound = 60000;  // ms; a generous bound on a loaded machine, not a timing

struct Program {
    const char* name;
    const char* path;
    const char* lockName;
};

const Program kPrograms[] = {
    {"tool", BREVIN_TOOL_PATH, CUpdaterApp::kInstanceLockName},
    {"demo", BREVIN_DEMO_PATH, CUpdaterApp::kDemoInstanceLockName},
};

bool LockHeld(const char* lockName) {
    SingleInstanceLock probe;
    return probe.Acquire(lockName) == SingleInstanceLock::State::HeldElsewhere;
}

}  // namespace

class InstancesTest : public QObject {
    Q_OBJECT

private slots:
    void toolAndDemoRunSideBySideAndSecondCopiesEnd() {
        QTemporaryDir runtime;  // made with mode 0700, as a runtime directory is
        QVERIFY(runtime.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        std::vector<std::unique_ptr<QProcess>> firsts;
        const auto stop = qScopeGuard([&] {
            for (auto& p : firsts)
                if (p->state() != QProcess::NotRunning) p->kill(), p->waitForFinished(kBound);
        });
        for (const Program& program : kPrograms) {
            auto& p = firsts.emplace_back(std::make_unique<QProcess>());
            p->setProcessEnvironment(env);
            p->start(QString::fromUtf8(program.path), {});
            QVERIFY2(p->waitForStarted(kBound), program.name);
        }
        // Both hold their locks at once: neither ended the other.
        for (const Program& program : kPrograms)
            QVERIFY2(QTest::qWaitFor([&] { return LockHeld(program.lockName); }, kBound),
                     program.name);
        for (auto& p : firsts) QCOMPARE(p->state(), QProcess::Running);

        for (const Program& program : kPrograms) {
            QProcess second;
            second.setProcessEnvironment(env);
            second.start(QString::fromUtf8(program.path), {});
            const bool ended = second.waitForFinished(kBound);
            if (!ended) second.kill(), second.waitForFinished(kBound);
            QVERIFY2(ended, program.name);
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            QCOMPARE(second.readAllStandardOutput(), QByteArray());
            QCOMPARE(second.readAllStandardError(), QByteArray());
        }
        for (auto& p : firsts) QCOMPARE(p->state(), QProcess::Running);
        for (const Program& program : kPrograms) QVERIFY2(LockHeld(program.lockName), program.name);

        // A termination request closes each first copy normally.
        for (auto& p : firsts) {
            p->terminate();
            QVERIFY(p->waitForFinished(kBound));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        for (const Program& program : kPrograms) QVERIFY2(!LockHeld(program.lockName), program.name);
    }
};

QTEST_GUILESS_MAIN(InstancesTest)
#include "InstancesTest.moc"
