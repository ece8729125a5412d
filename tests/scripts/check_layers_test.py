#!/usr/bin/env python3
"""The layer check passes on the tree and fails, naming file and line, on planted faults."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(ROOT, 'scripts', 'check-layers')


def run(root):
    result = subprocess.run([sys.executable, CHECK, '--root', root], capture_output=True, text=True)
    return result.returncode, result.stdout


class CopiedTree:
    """The tree's sources and README in a temporary folder, to plant includes in."""

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix='check-layers-')
        for folder, subfolders, files in os.walk(ROOT):
            subfolders[:] = [d for d in subfolders if not d.startswith('.') and d != 'build']
            for name in files:
                if name.endswith(('.h', '.cpp')) or name == 'README.md':
                    source = os.path.join(folder, name)
                    target = os.path.join(self.root, os.path.relpath(source, ROOT))
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copyfile(source, target)
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.root)

    def plant(self, path, include):
        """Appends the include to the file; returns its line number."""
        full = os.path.join(self.root, path)
        with open(full, encoding='utf-8') as text:
            lines = text.read().count('\n')
        with open(full, 'a', encoding='utf-8') as text:
            text.write(f'#include "{include}"\n')
        return lines + 1

    def add_file(self, path, text='#pragma once\n'):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as out:
            out.write(text)

    def edit_readme(self, old, new):
        full = os.path.join(self.root, 'README.md')
        with open(full, encoding='utf-8') as text:
            readme = text.read()
        assert old in readme, old
        with open(full, 'w', encoding='utf-8') as out:
            out.write(readme.replace(old, new, 1))


class CheckLayersTest(unittest.TestCase):
    def test_the_tree_passes(self):
        code, output = run(ROOT)
        self.assertEqual(code, 0, output)

    def test_an_upward_include_fails_with_its_file_and_line(self):
        with CopiedTree() as tree:
            line = tree.plant('engine/log/Log.h', 'app/runtime/GameRuntime.h')
            code, output = run(tree.root)
        self.assertEqual(code, 1)
        self.assertIn(f'engine/log/Log.h:{line}: engine/ may not include app/runtime/GameRuntime.h', output)

    def test_a_feature_including_another_fails(self):
        with CopiedTree() as tree:
            line = tree.plant('features/hints/api/UseHintController.cpp', 'features/board/api/BoardBehaviour.h')
            code, output = run(tree.root)
        self.assertEqual(code, 1)
        self.assertIn(f'features/hints/api/UseHintController.cpp:{line}: features/hints/ may not include', output)

    def test_a_cycle_between_allowed_folders_fails(self):
        with CopiedTree() as tree:
            tree.plant('game/levels/Level.h', 'game/user/User.h')
            code, output = run(tree.root)
        self.assertEqual(code, 1)
        self.assertIn('cycle between game/levels, game/user', output)

    def test_the_feature_row_must_match_the_feature_folders(self):
        cases = [
            ('a folder the row leaves out', lambda tree: tree.add_file('features/kites/KiteBehaviour.h'),
             'README.md: features/kites/ is missing from the features/* row of the layer table'),
            ('a name with no folder', lambda tree: tree.edit_readme('`board` `flow`', '`board` `kites` `flow`'),
             'README.md: the features/* row of the layer table names kites, which has no folder'),
        ]
        for name, change, fault in cases:
            with self.subTest(name), CopiedTree() as tree:
                change(tree)
                code, output = run(tree.root)
                self.assertEqual(code, 1)
                self.assertIn(fault, output)

    def test_a_feature_shows_other_folders_only_its_api(self):
        with CopiedTree() as tree:
            tree.plant('app/main.cpp', 'features/rating/api/RatingInstaller.h')
            inner = tree.plant('app/main.cpp', 'features/rating/RatingPopupController.h')
            test = tree.plant('tests/app/game/GameSceneTest.cpp', 'features/rating/RatingPopupController.h')
            code, output = run(tree.root)
        self.assertEqual(code, 1)
        self.assertEqual(output.splitlines(), [
            f'app/main.cpp:{inner}: app/ may include only the api/ of features/rating/, not '
            'features/rating/RatingPopupController.h'
        ], f'tests may include inner files (line {test})')


if __name__ == '__main__':
    unittest.main()
