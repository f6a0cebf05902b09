"""Shared test runner for the archive's programs.

Each tests/test_<problem>.py imports this module. Programs are run from
PROGRAM_DIR (set by CTest) with a given standard input and command line; their
standard output is compared byte for byte, together with the exit status.

Every run has a time limit and a memory limit, so a program that loops or
grows without end fails its test quickly. A time limit catches a hang and
does not time the program: it is at least ten times what the run takes on an
idle machine, in the build it is for. In the sanitizer build (SANITIZED=1, set
by CTest) the time limits are stretched and the memory limit is left to
AddressSanitizer, which needs a large address space of its own; a sanitizer
report ends the run with status 86 (AddressSanitizer) or 87
(UndefinedBehaviorSanitizer), never 0 or 1.

A small machine is not oversubscribed: every run first takes the slot of one
of the CPUs this process may use, and the slots are shared by all test
processes of the user, so that ctest's parallel jobs and a test's own threads
together never run more than one program at a time on a CPU. A run's time
limit starts once it holds its slot.

With RUN_LOG naming a file, every run appends one line to it: its seconds,
its limit, the test and the program, and the start of its input.
"""
import contextlib
import fcntl
import os
import random
import subprocess
import sys
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

PROGRAM_DIR = os.environ.get(
    "PROGRAM_DIR",
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "bin"))
SANITIZED = os.environ.get("SANITIZED", "") in ("1", "ON", "TRUE", "YES")
RUN_LOG = os.environ.get("RUN_LOG")

# Seconds and MiB a run gets unless the case names its own.
TIME_LIMIT = 10
MEMORY_LIMIT_MB = 1024
# Sanitized programs run several times slower.
SLOWDOWN = 5 if SANITIZED else 1

SANITIZER_STATUS = {86: "AddressSanitizer", 87: "UndefinedBehaviorSanitizer"}

# The CPUs this process may run on (a taskset or a container's share, not the
# whole machine); each has one slot, a lock file in SLOT_DIR named after it.
CPU_IDS = sorted(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else list(range(os.cpu_count() or 1))
CPUS = len(CPU_IDS)
SLOT_DIR = os.path.join(tempfile.gettempdir(), f"problem-archive-test-cpus-{os.getuid()}")


@dataclass
class Result:
    rc: int
    out: bytes
    err: bytes


def as_bytes(data):
    return data.encode() if isinstance(data, str) else data


@contextlib.contextmanager
def cpu_slot():
    """Holds the slot of one of this process's CPUs while the body runs. A
    slot is an exclusive lock on its file, opened afresh each time so that
    two threads of one process exclude each other too; closing the file frees
    it, also when the holder dies. A free slot is taken at once; while all are
    held, this waits in the kernel's queue for one of them, so that a run
    that has just freed a slot does not take it back ahead of those waiting."""
    os.makedirs(SLOT_DIR, exist_ok=True)
    first = random.randrange(CPUS)
    paths = [os.path.join(SLOT_DIR, f"cpu{CPU_IDS[(first + k) % CPUS]}") for k in range(CPUS)]
    for path in paths:
        slot = open(path, "w")
        try:
            fcntl.flock(slot, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except BlockingIOError:
            slot.close()
    else:
        slot = open(paths[0], "w")
        fcntl.flock(slot, fcntl.LOCK_EX)
    with slot:
        yield


def side_by_side(function, items):
    """[function(item) for item in items], CPUS at a time."""
    with ThreadPoolExecutor(CPUS) as pool:
        return list(pool.map(function, items))


def _environment(memory_mb):
    env = dict(os.environ)
    # shadow memory makes a sanitized program's resident set about three times larger
    env["ASAN_OPTIONS"] = f"exitcode=86:hard_rss_limit_mb={3 * memory_mb}"
    env["UBSAN_OPTIONS"] = "exitcode=87:print_stacktrace=1"
    return env


def run(program, stdin=b"", args=(), timeout=TIME_LIMIT, memory_mb=MEMORY_LIMIT_MB, limits=None,
        one_pipe=False):
    """Run one program within timeout seconds (stretched in the sanitizer
    build) and memory_mb MiB; limits, if given, is a shell prefix such as
    'ulimit -s 8192'. With one_pipe, standard error goes into the pipe of
    standard output, as in '2>&1', and the result's err is empty. A run that
    does not end in time fails the test."""
    path = os.path.join(PROGRAM_DIR, program)
    cmd = [path, *map(str, args)]
    # The limits are set by a shell that then becomes the program, not by a
    # preexec_fn: that would copy this whole process at every start, and is
    # not safe beside the threads of side_by_side.
    prefix = [] if SANITIZED else [f"ulimit -v {memory_mb << 10}"]
    if limits:
        prefix.append(limits)
    if prefix:
        cmd = ["/bin/sh", "-c", " && ".join(prefix) + ' && exec "$0" "$@"', *cmd]

    seconds = timeout * SLOWDOWN
    with cpu_slot():
        start = time.monotonic()
        try:
            p = subprocess.run(cmd, input=as_bytes(stdin), stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT if one_pipe else subprocess.PIPE,
                               timeout=seconds, env=_environment(memory_mb))
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{program} did not end within {seconds} s on {describe(stdin)}") from None
        finally:
            if RUN_LOG:
                with open(RUN_LOG, "a") as log:
                    log.write(f"{time.monotonic() - start:.3f} {seconds} {os.path.basename(sys.argv[0])} "
                              f"{program} {describe(stdin, 50)}\n")
    return Result(p.returncode, p.stdout, p.stderr or b"")


def describe(data, limit=120):
    """A short form of an input or output for a failure message."""
    data = as_bytes(data)
    if len(data) <= limit:
        return repr(data)
    return f"{data[:limit]!r}... ({len(data)} bytes)"


def first_difference(got, want, sep=b"\n"):
    """None when got equals want, else a short report of where they first
    differ: the line number (or item index) and both sides there. Accepts
    bytes, str or lists; texts are cut at sep (a blank for an output that is
    one long line of values); costs one pass, however long the outputs."""
    if isinstance(got, (bytes, str)) or isinstance(want, (bytes, str)):
        got, want = as_bytes(got), as_bytes(want)
        if got == want:
            return None
        got_lines, want_lines = got.split(sep), want.split(sep)
        unit = "line" if sep == b"\n" else "item"
    else:
        got_lines, want_lines = list(got), list(want)
        if got_lines == want_lines:
            return None
        unit = "item"
    k = next((i for i, (g, w) in enumerate(zip(got_lines, want_lines)) if g != w),
             min(len(got_lines), len(want_lines)))
    show = lambda xs: repr(xs[k]) if k < len(xs) else "(nothing)"  # noqa: E731
    return (f"first difference at {unit} {k + 1}: got {show(got_lines)}, expected {show(want_lines)} "
            f"({len(got_lines)} {unit}s against {len(want_lines)})")


def seeded(seed):
    """A deterministic random source for cross-checks."""
    return random.Random(seed)


class ProgramTest(unittest.TestCase):
    maxDiff = 4000

    def assertSame(self, got, want, msg="", sep=b"\n"):
        """got == want for outputs of any length: a failure names the first
        differing line (or item, cut at sep) instead of building a full diff."""
        difference = first_difference(got, want, sep)
        if difference is not None:
            self.fail(f"{msg}: {difference}" if msg else difference)

    def expect(self, program, stdin, stdout, args=(), rc=0, timeout=TIME_LIMIT):
        """One run: exact standard output bytes and exit status."""
        r = run(program, stdin, args, timeout=timeout)
        self.assertSame(r.out, stdout, f"{program} stdout on {describe(stdin)}")
        self.assertEqual(r.rc, rc, f"{program} exit status on {describe(stdin)}: {r.err[-2000:]!r}")
        return r

    def table(self, rows):
        """rows: (program, stdin, expected stdout) triples, each a subtest."""
        for program, stdin, stdout in rows:
            with self.subTest(program=program, stdin=describe(stdin)):
                self.expect(program, stdin, stdout)

    def expect_refused(self, program, stdin, args=(), rc=1, before=b"", says=None, timeout=TIME_LIMIT,
                       err_before=b""):
        """A run that refuses its input: exactly the answers made before the
        fault on standard output, one line on standard error (after
        err_before, what the program writes there before reading) and exit
        status rc. With rc 1 the line is '<program>: <what is wrong>'; says,
        if given, is a piece of text that line must hold."""
        r = run(program, stdin, args, timeout=timeout)
        where = f"{program} on {describe(stdin)} {list(args)}"
        self.assertNotIn(r.rc, SANITIZER_STATUS, f"{where}: {SANITIZER_STATUS.get(r.rc)} report: {r.err[-3000:]!r}")
        self.assertSame(r.out, before, f"{where}: answers before the refusal")
        err_before = as_bytes(err_before)
        self.assertTrue(r.err.startswith(err_before), f"{where}: standard error {r.err!r}")
        err = r.err[len(err_before):]
        self.assertEqual((err.count(b"\n"), err[-1:]), (1, b"\n"), f"{where}: standard error {r.err!r}")
        if rc == 1:
            self.assertTrue(err.startswith(program.encode() + b": "), f"{where}: {r.err!r}")
        if says is not None:
            self.assertIn(as_bytes(says), err, f"{where}: {r.err!r}")
        self.assertEqual(r.rc, rc, f"{where} exit status: {r.err!r}")
        return r

    def refusals(self, rows):
        """rows: (program, stdin, answers before the fault, text the message
        holds or None) tuples, each a subtest of expect_refused."""
        for program, stdin, before, says in rows:
            with self.subTest(program=program, stdin=describe(stdin)):
                self.expect_refused(program, stdin, before=before, says=says)

    def outputs(self, cases):
        """Standard output of each (program, stdin) pair, run side by side;
        each run must end with status 0."""
        return side_by_side(lambda case: self.output(*case), cases)

    def output(self, program, stdin, args=(), timeout=TIME_LIMIT):
        """Standard output of a run that must end with status 0."""
        r = run(program, stdin, args, timeout=timeout)
        self.assertEqual(r.rc, 0, f"{program} exit status on {describe(stdin)}: {r.err[-2000:]!r}")
        return r.out


def main():
    unittest.main(argv=sys.argv[:1], verbosity=2)
