#pragma once
// Runs the built program as a child process, as a user or a script would.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
  int exitCode = -1;
  QProcess::ExitStatus exitStatus = QProcess::CrashExit;
  QString out, err;
};

// The test's environment without any display, so the child cannot open a window.
inline QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  return env;
}

inline ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& env = WithoutDisplay()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(VARNHOLT_PROGRAM), arguments);
  ProgramRun run;
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return run;
  }
  run.exitCode = p.exitCode();
  run.exitStatus = p.exitStatus();
  run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(p.readAllStandardError());
  return run;
}
