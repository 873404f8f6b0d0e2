#pragma once
// Another process to stand for another instance of the game, or for another
// user: a child that runs a piece of the test and ends with its answer.
// Root, as CI runs the tests, reads and removes any file; a child that drops
// to the user "nobody" meets the rights a player meets.

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace kavrel::testing {

// Runs `body` in a child process and returns its exit status (-1 when it did
// not end normally). The child ends with _exit, as a killed instance would:
// nothing of it is cleaned up, a lock it holds stays behind.
inline int inChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) ::_exit(body());
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The number of a process that has ended: one that was there and is gone.
inline pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// The user a child can become: "nobody", when this process runs as root;
// nothing otherwise (then the test is skipped with a message).
inline std::optional<passwd> otherUser() {
    if (::geteuid() != 0) return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return std::nullopt;
    return *nobody;
}

// inChild, as `user`. 99 when the child could not become that user.
inline int inChildAs(const passwd& user, const std::function<int()>& body) {
    return inChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.pw_gid) != 0 ||
            ::setuid(user.pw_uid) != 0)
            return 99;
        return body();
    });
}

}  // namespace kavrel::testing
