// Measures a real vantor-zel-server over loopback. Each measurement has a server and a database of its own.

#include <sys/resource.h>
#include <thread>

#include "Measures.h"
#include "protocol/backend/EconomyCalls.h"
#include "protocol/backend/StatisticCalls.h"
#include "server/storage/Database.h"
#include "server_support/Account.h"
#include "server_support/ScratchContent.h"
#include "server_support/ServerProcess.h"

namespace {

using bench::Percentile;
using bench::Report;

using namespace protocol;
using namespace server_support;
using Clock = std::chrono::steady_clock;

// Also the stride by which ConnectPlayers deals out players, and the number of accounts in
// MeasureWallet.
constexpr int kClientThreads = 64;

// The order of the members matters: the server's arguments read the folder and the database URL
// from `scratch`, so that is built first and, on the way out, goes only after the server.
struct Bench {
    ScratchContent scratch;
    // The blocking clients answer no pings while they wait their turn.
    ServerProcess server{{"--content", scratch.Folder(), "--database", scratch.SqliteUrl(), "--timeout", "3600"}};

    // Counts the time that all threads of the server process have used since it started. Callers
    // subtract two readings, so that start-up and seating drop out.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(server.Id(), &clock) != 0 || clock_gettime(clock, &time) != 0) {
            throw std::runtime_error("cannot read the server's CPU time");
        }
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    // Skips word by word to the label, whose next word is the size in kB. When the label is not
    // found the result is 0.
    double ResidentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", server.Id()));
        for (std::string word; status >> word && word != "VmRSS:";) {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

    /// Runs `work` on all client threads at once, each with its number and its own connection to the backend.
    void OnAllThreads(const std::function<void(int, const Transport&)>& work) const {
        // The threads are joined as the vector goes, so the call returns only when all work is
        // done.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kClientThreads; ++thread)
            threads.emplace_back(work, thread, OverHttp(server.Port()));
    }

    std::vector<std::unique_ptr<FrameClient>> ConnectPlayers(int count, std::string_view service) const {
        std::vector<std::unique_ptr<FrameClient>> players(count);
        OnAllThreads([&](int thread, const Transport& backend) {
            // Thread 3 of 64 takes players 3, 67, 131 and so on. No two threads touch the same
            // slot and the vector already has its full size, so it needs no lock.
            for (int player = thread; player < count; player += kClientThreads) {
                players[player] = Account(backend, std::to_string(player)).Connect(server.Port(), service);
            }
        });
        return players;
    }
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void MeasureRelay() {
    constexpr int kRooms = 500;
    constexpr int kRounds = 400;
    const Bench bench;
    const auto players = bench.ConnectPlayers(2 * kRooms, kRoomsService);
    // The even player creates the room and has its answer before the odd one asks for a random
    // seat, so the pairs are seated one after another.
    for (int room = 0; room < kRooms; ++room) {
        players[2 * room]->Send(EncodeFrame(SeatRequestFrame{SeatMethod::Create}));
        players[2 * room]->Receive().value();
        players[2 * room + 1]->Send(EncodeFrame(SeatRequestFrame{SeatMethod::Random}));
        players[2 * room + 1]->Receive().value();
        // The creator gets a second frame once the other has joined. Left unread, it would be
        // taken for the first event below.
        players[2 * room]->Receive().value();
    }

    // As fast as the rooms answer, each player sending as soon as the other's event arrives.
    const std::string event = ">o" + std::string(64, 'e');
    double before = bench.CpuSeconds();
    // One round more than there are events: round 0 only sends and round 400 only receives. Even
    // players send in even rounds and odd ones in odd rounds, which makes 500 * 400 = 200,000
    // events.
    for (int round = 0; round <= kRounds; ++round) {
        for (int room = 0; room < kRooms; ++room) {
            FrameClient& player = *players[2 * room + round % 2];
            if (round > 0) player.Receive().value();
            if (round < kRounds) player.Send(event);
        }
    }
    Report("relay_cpu_us", (bench.CpuSeconds() - before) * 1e6 / (kRooms * kRounds), "us, each event, saturated");

    // At a steady pace across the rooms. One thread sends and another receives, so that no client is shared.
    constexpr int kPerSecond = 10'000;
    // Three seconds' worth, 30,000 events. With 500 rooms taken in turn, each room gets 20 a
    // second.
    constexpr int kPaced = 3 * kPerSecond;
    // Sized beforehand, so that each thread writes only its own vector, and both are read after
    // the receiver has been joined.
    std::vector<Clock::time_point> sent(kPaced), arrived(kPaced);
    before = bench.CpuSeconds();
    const auto start = Clock::now();
    {
        // Joined at the end of this block, which therefore waits for the last arrival.
        const std::jthread receiver([&] {
            for (int message = 0; message < kPaced; ++message) {
                // Reads the rooms in the order of sending, so an event that overtakes another is
                // stamped only when its turn comes.
                players[2 * (message % kRooms) + 1]->Receive().value();
                arrived[message] = Clock::now();
            }
        });
        for (int message = 0; message < kPaced; ++message) {
            // Each deadline counts from the start and not from the previous event, so a late one
            // does not delay the rest: message 1 is due after 100 us, message 10,000 after one
            // second. The product needs 64 bits.
            std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000LL * message / kPerSecond));
            sent[message] = Clock::now();
            players[2 * (message % kRooms)]->Send(event);
        }
    }
    const double seconds = SecondsSince(start);
    Report("relay_paced_cpu_us", (bench.CpuSeconds() - before) * 1e6 / kPaced,
           fmt::format("us, each event, {} a second ({:.0f} reached)", kPerSecond, kPaced / seconds));
    std::vector<double> microseconds;
    for (int message = 0; message < kPaced; ++message) {
        microseconds.push_back(std::chrono::duration<double, std::micro>(arrived[message] - sent[message]).count());
    }
    Report("relay_paced_p99_us", Percentile(microseconds, 0.99),
           fmt::format("us, an event from its sending to its arrival, {} a second", kPerSecond));
    Report("relay_rss_mb", bench.ResidentMegabytes(), "MB");
}

void MeasureIdlePlayers() {
    const Bench bench;
    // Never read again, but it must live until the memory is read, since it holds the connections
    // open.
    const auto players = bench.ConnectPlayers(10'000, kChatService);
    Report("idle_10k_rss_mb", bench.ResidentMegabytes(), "MB");
}

void MeasureWallet() {
    constexpr int kCallsEach = 300;
    const Bench bench;
    const auto start = Clock::now();
    // Each thread calls for an account of its own, 64 * 300 = 19,200 calls in all. The time
    // includes making the accounts.
    bench.OnAllThreads([](int thread, const Transport& backend) {
        Account player(backend, std::to_string(thread));
        for (int call = 0; call < kCallsEach; ++call) player.Call(AddUserVirtualCurrencyRequest{"SC", 1});
    });
    Report("wallet_calls_per_s", kClientThreads * kCallsEach / SecondsSince(start), "calls/s");
}

void MeasureLeaderboard() {
    constexpr int kPlayers = 100'000;
    constexpr int kMostMedals = 2000;
    const Bench bench;
    // Fills the running server's database directly, which spares 100,000 players' worth of calls.
    server::Database database(bench.scratch.SqliteUrl());
    // The fixed seed repeats the same draws in each run.
    std::mt19937 random(1);
    // One transaction for all 200,000 rows, which saves a commit for each.
    database.Begin();
    for (int player = 0; player < kPlayers; ++player) {
        const std::string id = fmt::format("{:08X}{:08X}", random(), random());
        database.Execute("INSERT INTO players (id, device_digest, last_login) VALUES (?, ?, 0)", id, id);
        // With 2000 possible values for 100,000 players, about 50 share each score, so the board
        // is full of ties.
        database.Execute("INSERT INTO statistic_values VALUES (?, 'Medals', ?, ?)", id, random() % kMostMedals, player);
    }
    database.Commit();

    Account player(OverHttp(bench.server.Port()), "reader");
    std::vector<double> milliseconds;
    const auto time = [&](const auto& request) {
        const auto start = Clock::now();
        player.Call(request);
        milliseconds.push_back(SecondsSince(start) * 1000);
    };
    for (int sample = 0; sample < 500; ++sample) {
        // Changes the reader's score before each pair of queries, outside the timing. The 500
        // samples give 1000 timings.
        player.Call(UpdatePlayerStatisticsRequest{{{"Medals", static_cast<int>(random() % kMostMedals), {}}}});
        time(GetLeaderboardRequest{"Medals", 0, 100});
        time(GetLeaderboardAroundPlayerRequest{"Medals"});
    }
    Report("leaderboard_p99_ms", Percentile(milliseconds, 0.99), "ms");
}

}  // namespace

int main() {
    // Raises the soft limit on open files to the hard one before any server starts, because child
    // processes inherit it and 10,000 connections need as many descriptors on this side.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    MeasureRelay();
    MeasureIdlePlayers();
    MeasureWallet();
    MeasureLeaderboard();
}
