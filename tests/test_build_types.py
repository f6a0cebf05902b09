"""Assertions stay on in every build type: a build type whose CMake default
flags define NDEBUG still stops tobrin_upto1000 at its asserted bound."""
import os
import subprocess
import tempfile
import unittest

from harness import SANITIZED, main

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


class BuildTypes(unittest.TestCase):
    @unittest.skipIf(SANITIZED, "builds its own configuration; once per test run is enough")
    def test_subtask_assert_survives_relwithdebinfo(self):
        with tempfile.TemporaryDirectory() as build:
            for step in (["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
                         ["cmake", "--build", build, "--target", "tobrin_upto1000"]):
                done = subprocess.run(step, capture_output=True, timeout=300)
                self.assertEqual(done.returncode, 0, done.stdout[-3000:] + done.stderr[-3000:])
            r = subprocess.run([os.path.join(build, "bin", "tobrin_upto1000")], input=b"1001\n",
                               capture_output=True, timeout=30)
            self.assertEqual((r.returncode, r.stdout), (-6, b""), r.stderr)
            self.assertIn(b"tobrin/tobrin_upto1000.cpp:24", r.stderr)
            self.assertIn(b"Assertion `q <= 1000' failed", r.stderr)


if __name__ == "__main__":
    main()
