// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FailingSystemCalls.h"

#include "ChildProcess.h"

#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

namespace {

// A seccomp filter: each listed call gives its error, every other call goes through.
bool FilterSystemCalls(const std::vector<FailingCall>& calls) {
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const FailingCall& call : calls) {
        // Jump offsets count the instructions to skip: a match skips 0 and reaches the error
        // return, a mismatch skips 1 and lands on the next comparison or on the final allow. Two
        // calls make 1 + 2 * 2 + 1 = 6 instructions.
        program.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call.number), 0, 1));
        program.push_back(BPF_STMT(
            BPF_RET | BPF_K,
            SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(call.error) & SECCOMP_RET_DATA)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // The kernel refuses a filter from an unprivileged process unless no_new_privs is set first;
    // neither can be undone, so this has to run in a child.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace

std::optional<std::string> WithFailingSystemCalls(const std::vector<FailingCall>& calls,
                                                  const std::function<std::string()>& work) {
    return InChildProcess([&] { return FilterSystemCalls(calls); }, work);
}
