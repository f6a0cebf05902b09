"""Shared test runner for the archive's programs.

Each tests/test_<problem>.py imports this module. Programs are run from
PROGRAM_DIR (set by CTest) with a given standard input and command line; their
standard output is compared byte for byte, together with the exit status.
"""
import os
import random
import subprocess
import sys
import unittest
from dataclasses import dataclass

PROGRAM_DIR = os.environ.get(
    "PROGRAM_DIR",
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "bin"))


@dataclass
class Result:
    rc: int
    out: bytes
    err: bytes


def as_bytes(data):
    return data.encode() if isinstance(data, str) else data


def run(program, stdin=b"", args=(), timeout=600, limits=None):
    """Run one program; limits, if given, is a shell prefix such as 'ulimit -s 8192'."""
    path = os.path.join(PROGRAM_DIR, program)
    cmd = [path, *map(str, args)]
    if limits:
        cmd = ["/bin/sh", "-c", limits + ' && exec "$0" "$@"', *cmd]
    p = subprocess.run(cmd, input=as_bytes(stdin), capture_output=True, timeout=timeout)
    return Result(p.returncode, p.stdout, p.stderr)


def seeded(seed):
    """A deterministic random source for cross-checks."""
    return random.Random(seed)


class ProgramTest(unittest.TestCase):
    maxDiff = 4000

    def expect(self, program, stdin, stdout, args=(), rc=0):
        """One run: exact standard output bytes and exit status."""
        r = run(program, stdin, args)
        self.assertEqual(r.out, as_bytes(stdout), f"{program} stdout on {stdin!r}")
        self.assertEqual(r.rc, rc, f"{program} exit status on {stdin!r}: {r.err!r}")
        return r

    def table(self, rows):
        """rows: (program, stdin, expected stdout) triples, each a subtest."""
        for program, stdin, stdout in rows:
            with self.subTest(program=program, stdin=stdin):
                self.expect(program, stdin, stdout)

    def expect_refused(self, program, stdin, args=(), rc=None):
        """A run that gives no answer: nothing on standard output, a one-line
        message on standard error and a failing exit status (rc, if given)."""
        r = run(program, stdin, args)
        self.assertEqual((r.out, r.err.count(b"\n"), r.err[-1:]), (b"", 1, b"\n"),
                         f"{program} on {stdin!r} {list(args)}: {r.err!r}")
        if rc is None:
            self.assertNotEqual(r.rc, 0, f"{program} exit status on {stdin!r} {list(args)}")
        else:
            self.assertEqual(r.rc, rc, f"{program} exit status on {stdin!r} {list(args)}")
        return r

    def output(self, program, stdin, args=()):
        """Standard output of a run that must end with status 0."""
        r = run(program, stdin, args)
        self.assertEqual(r.rc, 0, f"{program} exit status on {stdin!r}: {r.err!r}")
        return r.out


def main():
    unittest.main(argv=sys.argv[:1], verbosity=2)
