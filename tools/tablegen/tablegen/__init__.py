"""Generates the database table code and the schema snapshots from the table descriptions."""
