"""Assertions stay on in every build: a build type whose CMake default flags
define NDEBUG, or NDEBUG given on the command line, still stops
tobrin_upto1000 at its asserted bound."""
import os
import subprocess
import tempfile
import unittest

from harness import SANITIZED, cpu_slot, main, run

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The configure options of each build; each builds tobrin_upto1000 only.
CONFIGURATIONS = [
    ["-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
    ["-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_CXX_FLAGS=-DNDEBUG"],
]
# Configuring and compiling one program takes a few seconds on an idle machine.
BUILD_SECONDS = 300


class BuildTypes(unittest.TestCase):
    @unittest.skipIf(SANITIZED, "builds its own configurations; once per test run is enough")
    def test_subtask_assert_survives(self):
        for options in CONFIGURATIONS:
            with self.subTest(options=options), tempfile.TemporaryDirectory() as build:
                for step in (["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja", *options],
                             ["cmake", "--build", build, "--target", "tobrin_upto1000"]):
                    with cpu_slot():
                        done = subprocess.run(step, capture_output=True, timeout=BUILD_SECONDS)
                    self.assertEqual(done.returncode, 0, done.stdout[-3000:] + done.stderr[-3000:])
                # an absolute path runs that build's program, not PROGRAM_DIR's
                r = run(os.path.join(build, "bin", "tobrin_upto1000"), b"1001\n")
                self.assertEqual((r.rc, r.out), (-6, b""), r.err)
                self.assertIn(b"tobrin/tobrin_upto1000.cpp:24", r.err)
                self.assertIn(b"Assertion `q <= 1000' failed", r.err)


if __name__ == "__main__":
    main()
