#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <vector>

#include "platform/start_faden.h"

namespace {

// The calling thread's CPUs; empty when they cannot be read.
cpu_set_t eigene_cpus() {
    cpu_set_t s;
    CPU_ZERO(&s);
    (void)pthread_getaffinity_np(pthread_self(), sizeof s, &s);
    return s;
}

void cpus_setzen(const cpu_set_t& s) { ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof s, &s), 0); }

}  // namespace

// The work runs on another CPU than its creator's, then with all of the creator's CPUs again,
// and the destructor waits for it. With one CPU only the work runs there.
TEST(StartFaden, StartsBesideItsCreatorAndKeepsTheCreatorsCpus) {
    const cpu_set_t vorher = eigene_cpus();
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &vorher)) cpus.push_back(c);
    if (cpus.size() < 2) GTEST_SKIP() << "needs two CPUs";

    // The creator on two CPUs.
    cpu_set_t eine, zwei;
    CPU_ZERO(&eine);
    CPU_SET(cpus[0], &eine);
    zwei = eine;
    CPU_SET(cpus[1], &zwei);
    cpus_setzen(eine);
    cpus_setzen(zwei);
    for (const bool nur_eine : {false, true}) {
        if (nur_eine) cpus_setzen(eine);
        int start_cpu = -1;
        cpu_set_t in_der_arbeit;
        CPU_ZERO(&in_der_arbeit);
        bool gelaufen = false;
        const int hier_vorher = sched_getcpu();
        int hier_nachher = -1;
        {
            const StartFaden faden(
                [&] {
                    start_cpu = sched_getcpu();
                    in_der_arbeit = eigene_cpus();
                    gelaufen = true;
                },
                "Test");
            hier_nachher = sched_getcpu();
            EXPECT_TRUE(faden.gestartet());
        }
        EXPECT_TRUE(gelaufen);
        if (nur_eine) {
            EXPECT_EQ(start_cpu, cpus[0]);
            EXPECT_TRUE(CPU_EQUAL(&in_der_arbeit, &eine));
        } else {
            // Unless the scheduler moved the creator meanwhile, the work began on the other CPU.
            if (hier_vorher == hier_nachher) {
                EXPECT_NE(start_cpu, hier_vorher);
            }
            EXPECT_TRUE(CPU_ISSET(start_cpu, &zwei));
            EXPECT_TRUE(CPU_EQUAL(&in_der_arbeit, &zwei));
        }
    }
    cpus_setzen(vorher);
}

// An early wait has the work done; a second wait and the destructor return at once.
TEST(StartFaden, AnEarlyWaitHasTheWorkDone) {
    int gelaufen = 0;
    StartFaden faden([&] { ++gelaufen; }, "Test");
    ASSERT_TRUE(faden.gestartet());
    faden.abwarten();
    EXPECT_EQ(gelaufen, 1);
    faden.abwarten();
    EXPECT_EQ(gelaufen, 1);
}
