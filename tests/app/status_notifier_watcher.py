#!/usr/bin/python3
"""A panel's tray on the session bus, as KDE's offers it (StatusNotifierItem):
owns org.kde.StatusNotifierWatcher with a host registered, and prints "ready",
then "item SERVICE" for each icon that registers.
  status_notifier_watcher.py
  status_notifier_watcher.py --activate SERVICE   (two clicks on the icon)
"""
import sys

import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
INTERFACE = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""

items = []


def call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        service = parameters.unpack()[0]
        # An item may give its object path instead of its bus name.
        if service.startswith("/"):
            service = sender
        items.append(service)
        print("item", service, flush=True)
        connection.emit_signal(None, path, interface, "StatusNotifierItemRegistered", GLib.Variant("(s)", (service,)))
    invocation.return_value(None)


def get(connection, sender, path, interface, name):
    return {
        "RegisteredStatusNotifierItems": GLib.Variant("as", items),
        "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
        "ProtocolVersion": GLib.Variant("i", 0),
    }[name]


def activate(service):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    for _ in range(2):
        bus.call_sync(service, "/StatusNotifierItem", "org.kde.StatusNotifierItem", "Activate",
                      GLib.Variant("(ii)", (0, 0)), None, Gio.DBusCallFlags.NONE, 5000)


def serve():
    loop = GLib.MainLoop()
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)

    def acquired(connection, name):
        connection.register_object("/StatusNotifierWatcher", node.interfaces[0], call, get, None)

    Gio.bus_own_name(Gio.BusType.SESSION, WATCHER, Gio.BusNameOwnerFlags.NONE, acquired,
                     lambda connection, name: print("ready", flush=True),
                     lambda connection, name: loop.quit())
    loop.run()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--activate":
        activate(sys.argv[2])
    else:
        serve()
