"""The one error type of the generator: a fault in the source, named by file and place."""


class SourceError(Exception):
    """A fault in the model source. `where` names the file and the record (capability,
    symbol, question) so the author can find it without reading the generator."""

    def __init__(self, where: str, message: str):
        super().__init__(f"{where}: {message}")
        self.where = where
        self.message = message


def fail(where: str, message: str) -> None:
    raise SourceError(where, message)
