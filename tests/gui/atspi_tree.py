#!/usr/bin/env python3
"""Prints the accessibility tree (AT-SPI) of the application with process id PID, one line per
object: depth, role, name, description and the names of the labels it is labelled by.

    atspi_tree.py PID
"""
import sys
import time

import pyatspi


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return ",".join(names)


def walk(node, depth):
    print("%d|%s|%s|%s|%s" % (depth, node.getRoleName(), node.name, node.description, labels_of(node)))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    pid = int(sys.argv[1])
    # The application registers with the bus shortly after its first window shows.
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                walk(app, 0)
                return 0
        time.sleep(0.1)
    print("no application with process id %d in the accessibility tree" % pid, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
