#include "probe/WaylandCopier.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vocablix::probe {

WaylandCopier::WaylandCopier(const std::string& sourceProgram) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    char* argv[] = {const_cast<char*>(sourceProgram.c_str()), nullptr};
    if (posix_spawn(&pid_, sourceProgram.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    in_ = in[1];
    out_ = out[0];
    fcntl(out_, F_SETFL, O_NONBLOCK);
}

WaylandCopier::~WaylandCopier() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

void WaylandCopier::Copy(const std::string& text) {
    const std::string line = "copy " + text + "\n";
    if (write(in_, line.data(), line.size()) < 0) {
        // the source has gone: no tip will come, which the figures show
    }
}

void WaylandCopier::Serve() {
    char buffer[4096];
    while (read(out_, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace vocablix::probe
